#include "engine/task_counts.h"

#include <algorithm>

namespace engine {

int countInBox(int level, const St& box, const T& task) {
    return task.countAt(level, box.dx(), box.dy(), box.dz());
}

std::array<std::int16_t, 3> sortedSides(const T& task) {
    std::array<std::int16_t, 3> sides{task.length, task.width, task.height};
    std::sort(sides.begin(), sides.end());
    return sides;
}

}  // namespace engine
