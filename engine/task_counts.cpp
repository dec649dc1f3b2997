/*
 * Converts boxes given by their corners into extents for the task's remembered counts, and passes
 * the carton's three sides to the sortedSides overload that takes three sides.
 */
#include "engine/task_counts.h"

namespace engine {

int countInBox(int level, const St& box, const T& task) {
    return task.countAt(level, box.dx(), box.dy(), box.dz());
}

bool countsAddUpTo(int level, const St& a, const St& b, int sum, const T& task) {
    return task.countsAddUpTo(level, Pt(a.dx(), a.dy(), a.dz()), Pt(b.dx(), b.dy(), b.dz()), sum);
}

std::array<std::int16_t, 3> sortedSides(const T& task) {
    return sortedSides(task.length, task.width, task.height);
}

}  // namespace engine
