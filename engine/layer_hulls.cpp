#include "engine/layer_hulls.h"

namespace engine {

template <std::size_t kLayerings>
std::int64_t LayerHulls<kLayerings>::bestOnHull(std::int16_t X, std::size_t layering,
                                                std::int64_t w_rest, std::int64_t w_step,
                                                std::int64_t floor) {
    const std::size_t at = spanAt(X, layering);
    if (at >= spans_.size() || spans_[at].begin < 0) {
        return bestOnNewHull(X, layering, w_rest, w_step, floor);
    }
    return walk(spans_[at], w_rest, w_step, floor);
}

template <std::size_t kLayerings>
std::int64_t LayerHulls<kLayerings>::bestOnNewHull(std::int16_t X, std::size_t layering,
                                                   std::int64_t w_rest, std::int64_t w_step,
                                                   std::int64_t floor) {
    build(X, layering);
    return walk(spans_[spanAt(X, layering)], w_rest, w_step, floor);
}

// Along a convex hull the weighted sum rises to its peak and then falls, never again to rise:
// the first fall ends the walk. The peak mostly lies at many layers of the step, so the walk
// starts there.
template <std::size_t kLayerings>
inline std::int64_t LayerHulls<kLayerings>::walk(Span span, std::int64_t w_rest,
                                                 std::int64_t w_step, std::int64_t floor) const {
    std::int64_t peak = -1;
    for (std::int32_t i = span.end - 1; i >= span.begin; --i) {
        const std::int64_t value = w_rest * points_[i].rest + w_step * points_[i].k;
        if (value < peak) break;
        peak = value;
    }
    return peak > floor ? peak : floor;
}

// The points of X + side are those of X one rest layer higher, and the points of the new k
// beyond. So the hull of an extent is the hull of the extent one side shorter, raised, with
// the new points added: the hulls of a chain X0, X0 + side, ... are built in turn, each from
// the one before, and every hull is the one the points of its extent give.
template <std::size_t kLayerings>
void LayerHulls<kLayerings>::build(std::int16_t X, std::size_t layering) {
    const Layering l = layerings_[layering];
    const auto span_at = [&](std::int32_t x) -> Span& {
        const std::size_t at = spanAt(x, layering);
        if (at >= spans_.size()) spans_.resize((static_cast<std::size_t>(X) + 1) * kLayerings);
        return spans_[at];
    };
    std::int32_t x = X;
    while (x >= l.side && span_at(x - l.side).begin < 0)
        x -= l.side;
    for (; x <= X; x += l.side) {
        const auto begin = static_cast<std::int32_t>(points_.size());
        std::int32_t first_new_k = 1;
        if (x >= l.side) {
            const Span below = span_at(x - l.side);
            for (std::int32_t i = below.begin; i < below.end; ++i) {
                points_.push_back({points_[i].k, points_[i].rest + 1});
            }
            first_new_k = (x - l.side) / l.step + 1;
        }
        for (std::int32_t k = first_new_k; k <= x / l.step; ++k) {
            push(static_cast<std::size_t>(begin), {k, (x - l.step * k) / l.side});
        }
        span_at(x) = {begin, static_cast<std::int32_t>(points_.size())};
    }
}

// k rises and the rest falls: a monotone chain keeps the upper hull, dropping every point on
// or below the segment between its neighbours.
template <std::size_t kLayerings>
void LayerHulls<kLayerings>::push(std::size_t begin, Point p) {
    while (points_.size() - begin >= 2) {
        const Point o = points_[points_.size() - 2];
        const Point a = points_.back();
        const std::int64_t cross = std::int64_t{a.k - o.k} * (p.rest - o.rest) -
                                   std::int64_t{a.rest - o.rest} * (p.k - o.k);
        if (cross < 0) break;
        points_.pop_back();
    }
    points_.push_back(p);
}

template class LayerHulls<1>;
template class LayerHulls<3>;

}  // namespace engine
