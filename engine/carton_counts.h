// The carton counts of countAtLevel for one carton, remembered box by box: the carton task
// keeps one for its solve, in which the plan builders and the shortest-extent queries count
// the same boxes and their parts many times.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/box_counts.h"

namespace engine {

// The three sides of a carton, smallest first.
std::array<std::int16_t, 3> sortedSides(std::int16_t a, std::int16_t b, std::int16_t c);

class CartonCounts {
public:
    // A carton of length a, width b and height c; upright keeps c vertical.
    CartonCounts(std::int16_t a, std::int16_t b, std::int16_t c, bool upright);

    // countAtLevel(level, x, y, z, a, b, c, upright): 0 for a level outside 1..4, a side
    // below 1 mm or an extent below 0.
    int atLevel(int level, std::int16_t x, std::int16_t y, std::int16_t z);
    // atLevel(level, x, y, z) >= number, found with fewer counts where it holds.
    bool holds(int level, std::int16_t x, std::int16_t y, std::int16_t z, int number);
    // atLevel of box a plus atLevel of box b equals sum, found with fewer counts where it
    // does not: the larger box is counted, the smaller only asked whether it holds the rest.
    bool addsUpTo(int level, const std::array<std::int16_t, 3>& a,
                  const std::array<std::int16_t, 3>& b, int sum);

private:
    // At least atLevel(level, x, y, z), found without a cut search.
    std::int64_t boundAt(int level, std::int16_t x, std::int16_t y, std::int16_t z);
    // value(counts, box) of the counts that count the box, with the box as they take it.
    template <typename Value>
    std::int64_t onItsCounts(std::int16_t x, std::int16_t y, std::int16_t z, const Value& value);
    // A box with room for one layer of cartons across some axis: the floor across that axis,
    // and the counts of the carton standing there on its largest side that fits.
    struct LayerFloor {
        BoxCounts<2>* counts;
        BoxCounts<2>::Extents floor;
    };
    std::optional<LayerFloor> layerFloor(std::int16_t x, std::int16_t y, std::int16_t z);

    bool valid_;
    bool upright_;
    std::int16_t height_;
    std::array<std::int16_t, 3> sides_;  // a, b and c, smallest first
    BoxCounts<2> floor_;  // upright: the smaller and the larger of a and b
    BoxCounts<3> space_;  // otherwise: a, b and c, smallest first
    // One layer standing on the largest side that fits across it: the floors of the two
    // smaller sides, of the smallest and the largest, and of the two larger.
    std::array<BoxCounts<2>, 3> layer_floors_;
};

}  // namespace engine
