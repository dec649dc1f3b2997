#include "engine/task_counts.h"

namespace engine {

int countInBox(int level, const St& box, const T& task) {
    return task.countAt(level, box.dx(), box.dy(), box.dz());
}

std::array<std::int16_t, 3> sortedSides(const T& task) {
    return sortedSides(task.length, task.width, task.height);
}

}  // namespace engine
