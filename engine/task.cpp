#include "engine/task.h"

#include <algorithm>
#include <cassert>

#include "engine/reachable.h"

namespace engine {

namespace {

std::vector<std::int16_t> tableSizes(std::int16_t length, std::int16_t width, std::int16_t height,
                                     bool upright) {
    // Upright cartons meet the space's sides only with their width and length.
    return upright ? makeSizes(width, length) : makeSizes(height, width, length);
}

std::int16_t tableTop(bool upright, std::int16_t maxX, std::int16_t maxY, std::int16_t maxZ) {
    return upright ? std::max(maxX, maxZ) : std::max({maxX, maxY, maxZ});
}

std::vector<Pt> orientations(std::int16_t a, std::int16_t b, std::int16_t c, bool upright) {
    // Slots 0 and 1 stand on the length x width face; 2 to 5 lie on a side.
    std::vector<Pt> orient{Pt(a, c, b), Pt(b, c, a), Pt(a, b, c), Pt(c, b, a), Pt(b, a, c), Pt(c, a, b)};
    if (upright) {
        std::fill(orient.begin() + 2, orient.end(), Pt());
    }
    return orient;
}

}  // namespace

T::T(std::int16_t length_, std::int16_t width_, std::int16_t height_, bool upright_,
     std::int16_t maxX, std::int16_t maxY, std::int16_t maxZ, bool noSearch_)
    : length(length_),
      width(width_),
      height(height_),
      upright(upright_),
      volume(std::int64_t{length_} * width_ * height_),
      orient(orientations(length_, width_, height_, upright_)),
      noSearch(noSearch_),
      depth(3),
      counts_(length_, width_, height_, upright_) {
    // Both tables from one marking.
    const ML table = makeML(tableSizes(length_, width_, height_, upright_),
                            tableTop(upright_, maxX, maxY, maxZ));
    positions = table.positions;
    index = table.index;
}

int T::countAt(int level, std::int16_t x, std::int16_t y, std::int16_t z) const {
    return counts_.atLevel(level, x, y, z);
}

bool T::countsAddUpTo(int level, Pt a, Pt b, int sum) const {
    return counts_.addsUpTo(level, {a.x, a.y, a.z}, {b.x, b.y, b.z}, sum);
}

int T::count(Pt box) const { return countAt(depth, box.x, box.y, box.z); }

// The levels below the task's depth: they never count more than the depth, so a number they
// reach the depth reaches too. Depths outside 1..4 count nothing and have none.
int T::cheaperLevels() const { return depth >= 1 && depth <= 4 ? depth - 1 : 0; }

bool T::holds(Pt box, std::uint16_t number) const {
    for (int level = 1; level <= cheaperLevels(); ++level) {
        if (counts_.holds(level, box.x, box.y, box.z, number)) return true;
    }
    return counts_.holds(depth, box.x, box.y, box.z, number);
}

// Counts never decrease as the box grows along the axis (each is the best of the arrangements
// that fit), and never as the level rises. So the first slot that holds the number at one level
// is at or below the first at the level beneath it. The search finds that slot level by level,
// cheap levels first, each walking down from the slot of the level beneath. A slot that holds
// the number costs little to confirm (the cut that reached it last mostly reaches it again),
// one that falls short costs a full count; so the walk takes single slots at first and longer
// steps only as it keeps holding, and after a slot falls short starts again in single slots
// from the last that held. Few counts fall short: mostly the one just below the answer. At
// the task's depth a full count costs as much as some hundred confirmations, and the walk
// starts near the answer of the level beneath, so it keeps to single slots longer there.
std::size_t T::firstSlotHolding(const Axis& axis, Pt box, std::uint16_t number, std::size_t first,
                                std::size_t holding) const {
    assert(holding <= positions.size());
    constexpr int kSingleStepsBelowDepth = 8;
    constexpr int kSingleStepsAtDepth = 128;
    for (int level = 1; level <= cheaperLevels() + 1; ++level) {
        const int counted = level <= cheaperLevels() ? level : depth;
        const int single_steps = level <= cheaperLevels() ? kSingleStepsBelowDepth : kSingleStepsAtDepth;
        std::size_t low = first;  // every slot below low falls short
        while (low < holding) {
            std::size_t step = 1;
            for (int run = 1;; ++run) {
                const std::size_t probe = holding - std::min(step, holding - low);
                box.*axis.extent = positions[probe];
                if (!counts_.holds(counted, box.x, box.y, box.z, number)) {
                    low = probe + 1;
                    break;
                }
                holding = probe;
                if (holding == low) break;
                if (run % single_steps == 0) step *= 2;
            }
        }
    }
    return holding;
}

// From the shortest extent that holds the number by volume alone, the first of the lengths
// that cartons fill exactly at which the count reaches the number. The extent passed in holds
// it, so that length is not above it; should the search ever run off the table, that extent is
// the answer.
std::int16_t T::shortestAlong(const Axis& axis, Pt box, std::uint16_t number) const {
    const std::int16_t extent = box.*axis.extent;
    // The face across the axis: the product of the two other extents.
    Pt across = box;
    across.*axis.extent = 1;
    const std::int32_t face = std::int32_t{across.x} * across.y * across.z;
    if (noSearch || face <= 0 || index.size() == 0 || !holds(box, number)) {
        return extent;
    }
    // Within the table: an extent above the table top may put the volume bound past it.
    const std::int64_t lb = std::clamp<std::int64_t>(number * volume / face, 0,
                                                     static_cast<std::int64_t>(index.size()) - 1);
    // The whole box holds the number, and so does the longest length in it that cartons fill.
    const std::size_t holding = extent >= 0 && static_cast<std::size_t>(extent) < index.size()
                                    ? index[static_cast<std::size_t>(extent)]
                                    : positions.size();
    const std::size_t slot =
        firstSlotHolding(axis, box, number, index[static_cast<std::size_t>(lb)], holding);
    return slot < positions.size() ? positions[slot] : extent;
}

std::int16_t T::shortestZ(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    return shortestAlong(kAxisZ, Pt(x, y, z), number);
}

std::int16_t T::shortestX(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    return shortestAlong(kAxisX, Pt(x, y, z), number);
}

std::int16_t T::shortestY(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    if (!upright) {
        return shortestAlong(kAxisY, Pt(x, y, z), number);
    }
    // Upright cartons stack in whole layers as tall as the carton.
    if (noSearch) {
        return y;
    }
    const int per_layer = count(Pt(x, height, z));
    if (per_layer <= 0) {
        return y;
    }
    const std::int32_t layers = number / per_layer + (number % per_layer != 0 ? 1 : 0);
    const std::int32_t needed = layers * height;
    return y < needed ? y : static_cast<std::int16_t>(needed);
}

}  // namespace engine
