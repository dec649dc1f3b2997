// The plan for an exact number of cartons loaded from one side of the space.
#pragma once

#include "engine/plan.h"

namespace engine {

// A plan of request->number cartons in the loading order d1, d2, d3; the fuller of the slab
// and whole-space plans when even the whole space holds fewer.
Plan buildQuantityPlan(St space, Kt* request, FaceCode d1, FaceCode d2, FaceCode d3);

}  // namespace engine
