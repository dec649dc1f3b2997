#include "engine/task_counts.h"

#include <algorithm>

#include "engine/bounds.h"

namespace engine {

int countInBox(int level, std::int16_t x, std::int16_t y, std::int16_t z, const T& task) {
    return countAtLevel(level, x, y, z, task.length, task.width, task.height, task.upright);
}

int countInBox(int level, const St& box, const T& task) {
    return countInBox(level, box.dx(), box.dy(), box.dz(), task);
}

std::array<std::int16_t, 3> sortedSides(const T& task) {
    std::array<std::int16_t, 3> sides{task.length, task.width, task.height};
    std::sort(sides.begin(), sides.end());
    return sides;
}

}  // namespace engine
