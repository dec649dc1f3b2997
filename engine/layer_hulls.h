// The best layerings of an extent, for the two-block counts.
//
// A layering of an extent X holds k layers `step` thick (k = 1 .. X / step) and
// (X - step*k) / side layers `side` thick in the rest. A two-block count takes the best over k
// of w_rest * rest layers + w_step * k for non-negative layer weights. As a maximum of linear
// functions it is reached on the upper convex hull of the points (k, rest layers), which holds
// only a few of them; the hulls of an extent are built once and serve every pair of weights.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Layering {
    std::int16_t step;  // at least 1
    std::int16_t side;  // at least 1
};

template <std::size_t kLayerings>
class LayerHulls {
public:
    explicit LayerHulls(std::array<Layering, kLayerings> layerings) : layerings_(layerings) {}

    // The larger of `floor` and the best over k of w_rest * rest layers + w_step * k in one of
    // the layerings. Needs X >= 0, last = X / step of that layering, non-negative weights.
    std::int64_t best(std::int16_t X, std::int64_t last, std::size_t layering, std::int64_t w_rest,
                      std::int64_t w_step, std::int64_t floor) {
        // Without rounding the rest down, the value is linear in k and so greatest at k = 1 or
        // at the last k, as its slope says; when that does not beat the floor, no layer count
        // does.
        const Layering l = layerings_[layering];
        if (last == 0) return floor;
        const std::int64_t k = w_step * l.side >= w_rest * l.step ? last : 1;
        if (w_rest * (X - l.step * k) + w_step * k * l.side <= floor * l.side) return floor;
        return bestOnHull(X, layering, w_rest, w_step, floor);
    }

private:
    struct Point {
        std::int32_t k;
        std::int32_t rest;
    };
    struct Span {
        std::int32_t begin = -1;  // -1 until the hull is built
        std::int32_t end = -1;
    };

    std::int64_t bestOnHull(std::int16_t X, std::size_t layering, std::int64_t w_rest,
                            std::int64_t w_step, std::int64_t floor);
    // The same where the hull is not built yet. Building is a call of its own, so that
    // bestOnHull, run millions of times a solve, calls nothing and saves no registers.
    [[gnu::noinline]] std::int64_t bestOnNewHull(std::int16_t X, std::size_t layering,
                                                 std::int64_t w_rest, std::int64_t w_step,
                                                 std::int64_t floor);
    std::int64_t walk(Span span, std::int64_t w_rest, std::int64_t w_step,
                      std::int64_t floor) const;
    // The place of the span of an extent's hull in a layering among spans_.
    static std::size_t spanAt(std::int32_t X, std::size_t layering) {
        return static_cast<std::size_t>(X) * kLayerings + layering;
    }
    void build(std::int16_t X, std::size_t layering);
    void push(std::size_t begin, Point p);

    std::array<Layering, kLayerings> layerings_;
    std::vector<Span> spans_;  // kLayerings per extent
    std::vector<Point> points_;
};

}  // namespace engine
