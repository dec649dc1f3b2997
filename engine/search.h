// The cut plan builders and the search entry.
#pragma once

#include "engine/plan.h"

namespace engine {

// The plan of the space at the task's depth (3: one cut, 4: two cuts); empty with noSearch.
Plan searchBestPlan(St space, T* task);
// A plan holding at least the level-3 count of the space.
Plan buildOneCutPlan(St space, T* task);
// A plan holding at least the level-4 count of the space.
Plan buildTwoCutPlan(St space, T* task);

}  // namespace engine
