// Guillotine splits of a box into two parts across one axis, and the plan of such a split
// built from a plan for each part.
#pragma once

#include <cstdint>

#include "engine/plan.h"

namespace engine {

// A split is named by the face at which its part of thickness t lies.
inline constexpr FaceCode kSplitAcrossX = 3;  // the thick part at the x-high face
inline constexpr FaceCode kSplitAcrossZ = 0;  // at the z-low face
inline constexpr FaceCode kSplitAcrossY = 4;  // on the floor

// Builds the plan of one part of a split.
using PartBuilder = Plan (*)(St part, T* task);

// The box's extent along the axis of the split.
std::int16_t extentAcross(const St& box, FaceCode split);
// The part beside the part of thickness t.
St restPart(const St& box, FaceCode split, std::int16_t t);

// The plan of the split at thickness t, each part filled by build. Across x and z the thick
// part's plan comes first. Across the height there are two stackings, the thick part and then
// the rest part on the floor; the upper part of each rests on the real top of the floor plan
// (so it is taller than the cut leaves when that plan stays low), and chooseBetterPlan picks
// one of them: the lower centre of gravity on equal counts, the second stacking on a full tie.
Plan buildSplitPlan(const St& box, FaceCode split, std::int16_t t, PartBuilder build, T* task);

}  // namespace engine
