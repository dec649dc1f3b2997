// The task's carton as the plan builders count it: in a box, and by its sides in size order.
#pragma once

#include <array>
#include <cstdint>

#include "engine/task.h"

namespace engine {

// The count of a level (1..4) for the task's carton and upright rule in the box.
int countInBox(int level, const St& box, const T& task);
// countInBox of a plus countInBox of b equals sum.
bool countsAddUpTo(int level, const St& a, const St& b, int sum, const T& task);

// The carton's three sides, smallest first.
std::array<std::int16_t, 3> sortedSides(const T& task);

}  // namespace engine
