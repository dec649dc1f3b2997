// The level-2 plan builder: a plan holding at least the level-2 count of the space.
#pragma once

#include "engine/plan.h"

namespace engine {

Plan buildTwoBlockPlan(St space, T* task);

}  // namespace engine
