// The carton task of one solve and the quantity request of count mode.
#pragma once

#include <cstdint>
#include <valarray>
#include <vector>

#include "engine/axis.h"
#include "engine/carton_counts.h"
#include "engine/value_types.h"

namespace engine {

// Everything the engine needs to know of the one carton type of a solve. Built with new by
// the solve driver, used through pointers, never copied.
class T {
public:
    // Builds the tables over (width, length) when upright, else (height, width, length), up to
    // the table top: max(maxX, maxZ) when upright, else max(maxX, maxY, maxZ).
    T(std::int16_t length, std::int16_t width, std::int16_t height, bool upright, std::int16_t maxX,
      std::int16_t maxY, std::int16_t maxZ, bool noSearch);
    T(const T&) = delete;
    T& operator=(const T&) = delete;

    // The smallest extent along one axis of the box x by y by z that holds number cartons at
    // the task's depth; the extent passed in when even the whole box holds fewer, when
    // noSearch is set, and when the answer would lie beyond the table top.
    // Meant for number >= 1 and every extent in 1..table top.
    std::int16_t shortestZ(std::int16_t x, std::int16_t y, std::int16_t z, std::uint16_t number) const;
    std::int16_t shortestY(std::int16_t x, std::int16_t y, std::int16_t z, std::uint16_t number) const;
    std::int16_t shortestX(std::int16_t x, std::int16_t y, std::int16_t z, std::uint16_t number) const;

    // countAtLevel of a box of these extents for the task's carton. Every box counted is
    // remembered for the life of the task (one solve), in which the plan builders and the
    // queries above meet the same boxes and parts of boxes many times.
    int countAt(int level, std::int16_t x, std::int16_t y, std::int16_t z) const;
    // countAt of box a plus countAt of box b equals sum; cheaper than the two counts where it
    // does not.
    bool countsAddUpTo(int level, Pt a, Pt b, int sum) const;

    std::int16_t length;
    std::int16_t width;
    std::int16_t height;
    bool upright;
    std::int64_t volume;
    std::valarray<std::int16_t> positions;
    std::valarray<std::uint16_t> index;
    // Six orientations (extent along x, y, z); only slots 0 and 1 are set when upright.
    std::vector<Pt> orient;
    bool noSearch;
    int depth;

private:
    // The count at the task's depth of a box of these extents.
    int count(Pt box) const;
    int cheaperLevels() const;
    // Whether a box of these extents holds the number of cartons at the task's depth.
    bool holds(Pt box, std::uint16_t number) const;
    // The first slot from `first` on whose length along the axis gives the box the number of
    // cartons at the task's depth, given a slot `holding` that does (or positions.size(), which
    // stands for none and is the answer when none does).
    std::size_t firstSlotHolding(const Axis& axis, Pt box, std::uint16_t number, std::size_t first,
                                 std::size_t holding) const;

    mutable CartonCounts counts_;
    // The scan shared by the queries along one axis.
    std::int16_t shortestAlong(const Axis& axis, Pt box, std::uint16_t number) const;
};

// The request of count mode: a task (not owned) and the number of cartons to load.
class Kt {
public:
    Kt(T* task_, std::uint16_t number_) : task(task_), number(number_) {}

    T* task;
    std::uint16_t number;
};

}  // namespace engine
