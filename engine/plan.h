// Loading plans and the operations that do not depend on a loading direction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/block.h"

namespace engine {

// Blocks in loading order (count mode) or in the order the builders appended them.
using Plan = std::vector<Bt>;

Plan concatBlocks(Plan a, Plan b);
Plan dropEmptyBlocks(Plan plan);
// Joins adjacent blocks of one orientation that form one larger grid, pass after pass
// until a pass joins nothing; each block joins at most once per pass.
Plan mergeBlocks(Plan plan);
// Total carton count, modulo 65536.
std::uint16_t countCartons(const Plan& plan);
std::int64_t sumVolumes(const Plan& plan);
// The smallest box holding every block; St() when the plan holds no carton.
St encloseBlocks(const Plan& plan);
// Volume-weighted mean of the block centres, truncated toward zero; Pt() for a plan without
// volume.
Pt findCentreOfGravity(const Plan& plan);
// More cartons wins; on equal non-zero counts the lower centre of gravity, b on a full tie;
// a when both are empty.
Plan chooseBetterPlan(Plan a, Plan b);
// Replaces *kept when the candidate holds strictly more cartons; answers whether the
// candidate holds at least target cartons.
bool keepBetterPlan(Plan* kept, Plan candidate, std::uint16_t target);

}  // namespace engine
