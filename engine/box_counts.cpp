#include "engine/box_counts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/grid_counts.h"

namespace engine {

// Floor strips: t across the axis, the rest with s across it.
template <>
BoxCounts<2>::BoxCounts(Extents sides)
    : sides_(sides),
      hulls_(std::array<Layering, 1>{{{sides[1], sides[0]}}}),
      packing_bound_(sides) {}

// Space layers: f with the rest in d or in e, or e with the rest in d.
template <>
BoxCounts<3>::BoxCounts(Extents sides)
    : sides_(sides),
      // The sides come in any order.
      two_smallest_(sides[0] + sides[1] + sides[2] - std::max({sides[0], sides[1], sides[2]})),
      hulls_(std::array<Layering, 3>{
          {{sides[2], sides[0]}, {sides[2], sides[1]}, {sides[1], sides[0]}}}),
      packing_bound_(sides) {}

template <>
std::int64_t BoxCounts<2>::grid(const Extents& box) const {
    return countGrid2D(box[0], box[1], sides_[0], sides_[1]);
}

template <>
std::int64_t BoxCounts<3>::grid(const Extents& box) const {
    return countGrid3D(box[0], box[1], box[2], sides_[0], sides_[1], sides_[2]);
}

// countTwoBlock2D: strips of the side t across x (or z), the rest with s across it.
template <>
std::int64_t BoxCounts<2>::twoBlock(const Extents& box, std::int64_t floor) {
    const auto [A, B] = box;
    const Quotients& qa = quotients_[static_cast<std::size_t>(A)];
    const Quotients& qb = quotients_[static_cast<std::size_t>(B)];
    const std::int64_t grid = std::max<std::int64_t>(qa[1] * qb[0], qa[0] * qb[1]);
    if (grid == 0) return std::max<std::int64_t>(0, floor);
    return hulls_.best(B, qb[1], 0, qa[1], qa[0],
                       hulls_.best(A, qa[1], 0, qb[1], qb[0], std::max(grid, floor)));
}

// countTwoBlock3D: layers across one axis, k of the side f with the rest in layers of d or of
// e, or k of the side e with the rest in layers of d; each layer the best grid of the face.
template <>
std::int64_t BoxCounts<3>::twoBlock(const Extents& box, std::int64_t floor) {
    struct Face {
        std::int64_t ef, df, de;  // the best grid of the face with d, e or f across it
    };
    const auto face = [](const Quotients& p, const Quotients& q) {
        return Face{std::max(p[2] * q[1], p[1] * q[2]), std::max(p[2] * q[0], p[0] * q[2]),
                    std::max(p[1] * q[0], p[0] * q[1])};
    };
    const auto [A, B, C] = box;
    const Quotients& qa = quotients_[static_cast<std::size_t>(A)];
    const Quotients& qb = quotients_[static_cast<std::size_t>(B)];
    const Quotients& qc = quotients_[static_cast<std::size_t>(C)];
    const Face across_a = face(qb, qc);
    const Face across_b = face(qa, qc);
    const Face across_c = face(qa, qb);
    const std::int64_t grid =
        std::max({qa[0] * across_a.ef, qb[0] * across_b.ef, qc[0] * across_c.ef});
    if (grid == 0) return std::max<std::int64_t>(0, floor);
    // Each layering is tried against the best so far, which lets most of them be passed over.
    const auto along = [&](std::int16_t X, const Quotients& q, const Face& f, std::int64_t best) {
        // No layering holds more than the extent times the densest layer per millimetre. Layers
        // of two sides need room for one of each, the two smallest at least; across a shorter
        // extent a layering has layers of one side only, a grid.
        if (X < two_smallest_ ||
            (X * f.ef <= best * sides_[0] && X * f.df <= best * sides_[1] &&
             X * f.de <= best * sides_[2])) {
            return best;
        }
        best = hulls_.best(X, q[2], 0, f.ef, f.de, best);
        best = hulls_.best(X, q[2], 1, f.df, f.de, best);
        return hulls_.best(X, q[1], 2, f.ef, f.df, best);
    };
    return along(A, qa, across_a,
                 along(B, qb, across_b, along(C, qc, across_c, std::max(grid, floor))));
}

template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::count(int level, Extents box) {
    return count(level, box, kNoAxis);
}

template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::count(int level, Extents box, std::size_t family) {
    if (level == 1) return grid(box);
    if (level < 2 || level > 4) return 0;
    box = filled(box);
    if (level == 2) {
        for (std::int16_t& extent : box)
            extent = pairFilled(extent);
    }
    const std::uint64_t key = countKey(level, box);
    if (const auto known = counts_.find(key)) return *known;
    const std::int64_t count =
        level == 2 ? twoBlock(box, 0)
                   : bestCut(level, box, kNoNumber, family);
    remember(level, box, count);
    return count;
}

template <std::size_t kDimensions>
bool BoxCounts<kDimensions>::holds(int level, Extents box, std::int64_t number) {
    if (level < 1 || level > 4) return count(level, box) >= number;
    box = filled(box);
    const bool held = level < 3 ? count(level, box) >= number : searchHolds(level, box, number);
    // What holds the number at one level holds it at every level above: the walk down an
    // extent at level 4 starts a step below the shortest that held it at a level beneath.
    if (held) {
        last_holding_ = box;
        last_held_number_ = number;
    }
    return held;
}

template <std::size_t kDimensions>
bool BoxCounts<kDimensions>::searchHolds(int level, const Extents& box, std::int64_t number) {
    if (number > packing_bound_.of(box)) return false;
    const std::uint64_t key = countKey(level, box);
    if (const auto known = counts_.find(key)) return *known >= number;
    const std::int64_t best =
        level == 4 ? levelFourReach(box, number) : bestCut(level, box, number, kNoAxis);
    // Short of the number, a level-3 search has run through every cut, or stopped at a bound on
    // the count: the count is exact, and bounds the level-4 searches to come. A level-4 search
    // only shows that no cut reaches the number.
    if (best < number && level == 3) remember(level, box, best);
    return best >= number;
}

template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::levelFourReach(const Extents& box, std::int64_t number) {
    if (stepBelowHolding(box, number) && !counts_.find(countKey(4, last_holding_))) {
        search_limit_ = level_three_searches_ + kPatience;
    }
    std::int64_t best = bestCut(4, box, number, kNoAxis);
    search_limit_ = kUnbounded;
    // A search that gave up after reaching the number still reached it: the parts valued 0
    // only lower the sums.
    if (std::exchange(gave_up_, false) && best < number) {
        count(4, last_holding_);
        best = bestCut(4, box, number, kNoAxis);
    }
    return best;
}

template <std::size_t kDimensions>
bool BoxCounts<kDimensions>::stepBelowHolding(const Extents& box, std::int64_t number) const {
    if (number != last_held_number_) return false;
    std::size_t differing = 0;
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        if (box[axis] == last_holding_[axis]) continue;
        const std::int16_t holding = last_holding_[axis];
        if (++differing > 1 || holding == 0 ||
            box[axis] != filled_[static_cast<std::size_t>(holding - 1)]) {
            return false;
        }
    }
    return differing == 1;
}

template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::countBound(int level, Extents box) {
    if (level < 3 || level > 4) return count(level, box);
    if (level == 3) return levelThreeBound(box);
    box = filled(box);
    return counts_.find(countKey(level, box)).value_or(packing_bound_.of(box));
}

template <std::size_t kDimensions>
typename BoxCounts<kDimensions>::Extents BoxCounts<kDimensions>::filled(Extents box) {
    extendTables(static_cast<std::size_t>(*std::max_element(box.begin(), box.end())));
    for (std::int16_t& extent : box)
        extent = filled_[static_cast<std::size_t>(extent)];
    return box;
}

template <std::size_t kDimensions>
void BoxCounts<kDimensions>::extendTables(std::size_t longest) {
    if (filled_.size() > longest) return;
    for (std::size_t v = filled_.size(); v <= longest; ++v) {
        const bool fills =
            v == 0 || std::any_of(sides_.begin(), sides_.end(), [&](std::int16_t side) {
                const auto s = static_cast<std::size_t>(side);
                return v >= s && static_cast<std::size_t>(filled_[v - s]) == v - s;
            });
        filled_.push_back(fills ? static_cast<std::int16_t>(v) : filled_.back());
        std::uint8_t pairs = 0;
        std::size_t pair = 0;
        for (std::size_t i = 0; i < kDimensions; ++i) {
            for (std::size_t j = i + 1; j < kDimensions; ++j, ++pair) {
                const auto fills_after = [&](std::int16_t side) {
                    const auto s = static_cast<std::size_t>(side);
                    return v >= s && (pair_sums_[v - s] >> pair & 1) != 0;
                };
                if (v == 0 || fills_after(sides_[i]) || fills_after(sides_[j]))
                    pairs = static_cast<std::uint8_t>(pairs | 1 << pair);
            }
        }
        pair_sums_.push_back(pairs);
        pair_filled_.push_back(pairs != 0 ? static_cast<std::int16_t>(v) : pair_filled_.back());
        // The last pair is that of the two larger sides.
        const bool larger_fill = (pairs >> (pair - 1) & 1) != 0;
        larger_pair_filled_.push_back(larger_fill ? static_cast<std::int16_t>(v)
                                                  : larger_pair_filled_.back());
        Quotients q;
        for (std::size_t i = 0; i < kDimensions; ++i)
            q[i] = static_cast<std::int32_t>(v) / sides_[i];
        quotients_.push_back(q);
    }
    for (std::vector<std::uint16_t>& slots : slots_)
        slots.resize(longest + 1, 0);
}

template <std::size_t kDimensions>
typename BoxCounts<kDimensions>::Line BoxCounts<kDimensions>::levelTwoLine(std::size_t axis,
                                                                       const Extents& box,
                                                                       std::size_t family) {
    const std::size_t other = family != kNoAxis && family != axis ? family : (axis == 0 ? 1 : 0);
    const std::size_t first = std::min(axis, other);
    const std::size_t second = std::max(axis, other);
    Extents fixed = box;
    for (std::int16_t& extent : fixed)
        extent = pairFilled(extent);
    fixed[first] = 0;
    fixed[second] = 0;
    // In space each of the six ordered pairs of axes has planes of its own, with a row per slot
    // along the other axis: a line reads one row, where reading across the rows of a shared
    // plane would cost a cache miss an entry, more than counting some entries twice. On the
    // floor, where a count costs little and the two lines meet the same parts often, both
    // share a plane.
    const bool along = kDimensions == 3 || axis == second;
    const int tag =
        kDimensions == 2 ? 1 : static_cast<int>(1 + 2 * axis + (other == (axis + 1) % 3 ? 0 : 1));
    const std::uint64_t key = CountCache::key(tag, fixed[0], fixed[1], fixed[kDimensions - 1]);
    Plane& plane = itemFor(key, plane_numbers_, planes_);
    const std::size_t fixed_slot = slotOf(other, box[other]);
    if (along && plane.size() <= fixed_slot) plane.resize(slots_used_[other]);
    std::vector<std::int32_t>* row = kDimensions == 3 ? &plane[fixed_slot] : nullptr;
    return {&plane, axis, other, fixed_slot, along, row};
}

template <std::size_t kDimensions>
inline std::int32_t& BoxCounts<kDimensions>::levelTwoEntry(const Line& line, std::size_t slot) {
    Plane& plane = *line.plane;
    if (line.along) {
        std::vector<std::int32_t>& entries =
            line.row != nullptr ? *line.row : plane[line.fixed_slot];
        if (entries.size() <= slot) entries.resize(slots_used_[line.axis], -1);
        return entries[slot];
    }
    // Across the vectors, each is extended only as far as the entry: most of them serve
    // lines of their own later, if ever.
    if (plane.size() <= slot) plane.resize(slots_used_[line.axis]);
    std::vector<std::int32_t>& entries = plane[slot];
    if (entries.size() <= line.fixed_slot) entries.resize(line.fixed_slot + 1, -1);
    return entries[line.fixed_slot];
}

template <std::size_t kDimensions>
inline std::size_t BoxCounts<kDimensions>::slotOf(std::size_t axis, std::int32_t length) {
    std::vector<std::uint16_t>& slots = slots_[axis];
    const auto at = static_cast<std::size_t>(length);
    if (slots[at] == 0) {
        const auto filled = static_cast<std::size_t>(pairFilled(length));
        if (slots[filled] == 0) slots[filled] = ++slots_used_[axis];
        slots[at] = slots[filled];
    }
    return slots[at] - std::size_t{1};
}

template <std::size_t kDimensions>
inline std::int64_t BoxCounts<kDimensions>::levelTwoPart(const Line& line, const Extents& box,
                                                         std::int32_t length, std::int64_t floor) {
    std::int32_t& known = levelTwoEntry(line, slotOf(line.axis, length));
    // Planes are looked up, not their entries: most entries serve only their plane. The other
    // extents of the part are those of a box already cut down to filled lengths.
    if (known >= 0) return known;
    if (known < -1 && atMost(known) <= floor) return atMost(known);
    Extents part = box;
    part[line.axis] = pairFilled(length);
    const std::int64_t count = twoBlock(part, floor);
    // At or below the floor, the count returned is the floor itself.
    known = count > floor ? static_cast<std::int32_t>(count) : atMostEntry(count);
    return count;
}

template <std::size_t kDimensions>
inline std::int32_t BoxCounts<kDimensions>::levelTwoEntryOf(const Line& line,
                                                            std::int32_t length) const {
    // A length shares the slot of its pair-filled length, which is given one first.
    const std::size_t slot = slots_[line.axis][static_cast<std::size_t>(pairFilled(length))];
    if (slot == 0) return -1;
    if (line.row != nullptr) return slot <= line.row->size() ? (*line.row)[slot - 1] : -1;
    const Plane& plane = *line.plane;
    const std::size_t row = line.along ? line.fixed_slot : slot - 1;
    const std::size_t column = line.along ? slot - 1 : line.fixed_slot;
    if (row >= plane.size() || column >= plane[row].size()) return -1;
    return plane[row][column];
}

template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::levelThreeBound(Extents part) {
    part = filled(part);
    const std::uint64_t key = countKey(3, part);
    if (const auto known = counts_.find(key)) return *known;
    const std::int64_t packing = packing_bound_.of(part);
    const auto larger = largerNeighbourCount(part);
    return larger ? std::min(*larger, packing) : packing;
}

template <std::size_t kDimensions>
void BoxCounts<kDimensions>::remember(int level, const Extents& box, std::int64_t count) {
    counts_.insert(countKey(level, box), count);
    if (level != 3) return;
    for (std::size_t axis = 0; axis < kDimensions; ++axis)
        level_three_lines_.insert(lineKey(axis, box), box[axis], count);
}

// A count never decreases as its box grows, so a larger box's count bounds the box's. The
// shortest-extent queries walk down one extent a millimetre at a time, and a search that ends
// early counts few parts: the nearest longer box remembered may lie some way off.
template <std::size_t kDimensions>
std::optional<std::int64_t> BoxCounts<kDimensions>::largerNeighbourCount(const Extents& box) const {
    std::optional<std::int64_t> least;
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        const auto longer = level_three_lines_.nextLonger(lineKey(axis, box), box[axis]);
        if (longer && (!least || *longer < *least)) least = longer;
    }
    return least;
}

// Level 3 reads its parts from the planes, level 4 counts them at level 3; a part of a cut
// across an axis is counted with that axis as its family.
template <std::size_t kDimensions>
std::int64_t BoxCounts<kDimensions>::bestCut(int level, const Extents& box, std::int64_t enough,
                                             std::size_t family) {
    Cut& reaching = last_reaching_[static_cast<std::size_t>(level - 3)];
    if (level == 4) {
        // A one-cut count depends on its extents only through their filled lengths.
        CutsTried cuts_tried{};
        for (std::size_t axis = 0; axis < kDimensions; ++axis)
            cuts_tried[axis] = undominatedCuts(box[axis], filled_, filled_cuts_);
        const auto partOf = [&](std::size_t axis, std::int32_t length) {
            Extents part = box;
            part[axis] = static_cast<std::int16_t>(length);
            return part;
        };
        // Asked whether the count reaches a number, the search needs no cut that falls short of
        // it: each is passed over as soon as its bounds show that.
        const bool asked = enough != kNoNumber;
        return bestCutOf(
            box, {asked ? enough - 1 : 0, enough, kUnbounded}, reaching, cuts_tried,
            [&](std::size_t axis, std::int32_t length, std::int64_t) -> std::int64_t {
                if (level_three_searches_ >= search_limit_) gave_up_ = true;
                return gave_up_ ? 0 : count(3, partOf(axis, length), axis);
            },
            [&](std::size_t axis, std::int32_t length) -> std::int64_t {
                return gave_up_ ? 0 : levelThreeBound(partOf(axis, length));
            },
            [](std::size_t, std::int32_t) { return std::int64_t{-1}; });
    }
    ++level_three_searches_;
    std::array<Line, kDimensions> lines;
    CutsTried cuts_tried{};
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        lines[axis] = levelTwoLine(axis, box, family);
        // The parts of a count cut share their extents but along the family axis: a choice of
        // cuts across the others serves all of them.
        if (family != kNoAxis && axis != family) cuts_tried[axis] = cutsTried(box, axis);
    }
    // No count exceeds that of a larger box: once the best reaches the count of one remembered,
    // it is the count. The level-2 parts have no bound cheaper than the volumes that every cut
    // checks first. On the floor a two-block count costs little more than telling whether it
    // beats a floor, and an exact one serves every later floor.
    return bestCutOf(
        box, {0, enough, largerNeighbourCount(box).value_or(kUnbounded)}, reaching, cuts_tried,
        [&](std::size_t axis, std::int32_t length, std::int64_t floor) {
            return levelTwoPart(lines[axis], box, length, kDimensions == 2 ? -1 : floor);
        },
        [](std::size_t, std::int32_t) { return kUnbounded; },
        [&](std::size_t axis, std::int32_t length) -> std::int64_t {
            return levelTwoEntryOf(lines[axis], length);
        });
}

template <>
bool BoxCounts<2>::smallestLiesAlong(const Extents&, std::size_t) const {
    return true;
}

template <>
bool BoxCounts<3>::smallestLiesAlong(const Extents& box, std::size_t axis) const {
    const std::int16_t b = box[(axis + 1) % 3];
    const std::int16_t c = box[(axis + 2) % 3];
    const std::int16_t e = sides_[1];
    const std::int16_t f = sides_[2];
    return (e <= b && f <= c) || (f <= b && e <= c);
}

template <std::size_t kDimensions>
const std::uint8_t* BoxCounts<kDimensions>::cutsTried(const Extents& box, std::size_t axis) {
    if (smallestLiesAlong(box, axis)) return undominatedCuts(box[axis], pair_filled_, pair_cuts_);
    return undominatedCuts(box[axis], larger_pair_filled_, larger_pair_cuts_);
}

template <std::size_t kDimensions>
const std::uint8_t* BoxCounts<kDimensions>::undominatedCuts(
    std::int16_t extent, const std::vector<std::int16_t>& fill,
    std::vector<std::vector<std::uint8_t>>& cache) {
    const auto at = static_cast<std::size_t>(extent);
    if (cache.size() <= at) cache.resize(at + 1);
    std::vector<std::uint8_t>& tried = cache[at];
    if (!tried.empty()) return tried.data();
    // Each cut as the pair of its parts' filled lengths, the shorter first, and its length.
    struct PartPair {
        std::int16_t shorter, longer;
        std::int32_t length;
    };
    std::vector<PartPair> pairs;
    for (const std::int16_t step : sides_) {
        for (std::int32_t l = step; l <= extent; l += step) {
            const std::int16_t one = fill[static_cast<std::size_t>(l)];
            const std::int16_t other = fill[at - static_cast<std::size_t>(l)];
            pairs.push_back({std::min(one, other), std::max(one, other), l});
        }
    }
    // Longest shorter part first, and among equal ones the longest longer part: a pair lies
    // within another's exactly when its longer part is no longer than one met before.
    std::sort(pairs.begin(), pairs.end(), [](const PartPair& x, const PartPair& y) {
        return x.shorter != y.shorter ? x.shorter > y.shorter : x.longer > y.longer;
    });
    tried.assign(at + 1, 0);
    std::int32_t longest = -1;
    for (const PartPair& pair : pairs) {
        if (pair.longer <= longest) continue;
        longest = pair.longer;
        tried[static_cast<std::size_t>(pair.length)] = 1;
    }
    return tried.data();
}

// Every cut across every axis at every multiple of every side, each part valued a level
// lower; the best of them and of the uniform grid.
template <std::size_t kDimensions>
template <typename PartCount, typename PartBound, typename PartKnown>
std::int64_t BoxCounts<kDimensions>::bestCutOf(const Extents& box, const Aim& aim, Cut& reaching,
                                               const CutsTried& cuts_tried,
                                               const PartCount& partCount,
                                               const PartBound& partBound,
                                               const PartKnown& partKnown) {
    std::int64_t best = grid(box);
    if (best == 0) return 0;
    best = std::max(best, aim.floor);
    const std::int64_t enough = aim.enough;
    const std::int64_t bound = std::min(packing_bound_.of(box), aim.ceiling);
    std::int64_t carton = 1;  // the carton's volume (area on the floor)
    for (const std::int16_t side : sides_)
        carton *= side;
    std::array<std::int64_t, kDimensions> across;  // per axis, the extents across it multiplied
    across.fill(1);
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        for (std::size_t other = 0; other < kDimensions; ++other)
            across[axis] *= other == axis ? 1 : box[other];
    }
    // The better of best and the cut at `length` across axis.
    const auto withCut = [&](std::size_t axis, std::int32_t length) {
        // Neither part holds more than the volume of its filled extents allows, nor both
        // together more than their joint volume. The thicker part is counted first, and only
        // as far as it may beat the best with the thinner one's bound: that bound is the
        // tighter, and often shows that the thinner part cannot make up the difference to the
        // best, nor needs counting beyond it.
        const std::int32_t thinner = std::min(length, box[axis] - length);
        const std::int64_t thin_volume =
            across[axis] * filled_[static_cast<std::size_t>(thinner)];
        const std::int64_t thick_volume =
            across[axis] * filled_[static_cast<std::size_t>(box[axis] - thinner)];
        if (thin_volume + thick_volume < (best + 1) * carton) return;
        // Bounds that cost no count, where the parts have them, may show the same of both.
        const std::int32_t thicker = box[axis] - thinner;
        const std::int64_t thin_bound = std::min(partBound(axis, thinner), thin_volume / carton);
        if (partBound(axis, thicker) + thin_bound <= best) return;
        const std::int64_t thicker_count = partCount(axis, thicker, best - thin_bound);
        if (thicker_count + thin_bound <= best) return;
        best = std::max(best, thicker_count + partCount(axis, thinner, best - thicker_count));
    };
    // Calls visit(l) for each cut across axis to try, while it returns true.
    const auto forEachCut = [&](std::size_t axis, const auto& visit) {
        const std::uint8_t* tried = cuts_tried[axis];
        for (const std::int16_t step : sides_) {
            // Across an extent that is a multiple of the step, each cut past the middle parts
            // the box as one before it does.
            const std::int32_t last =
                tried == nullptr && box[axis] % step == 0 ? box[axis] / 2 : box[axis];
            // 32-bit positions: stepping past an extent near 32767 ends the loop.
            for (std::int32_t l = step; l <= last; l += step) {
                if (tried != nullptr && tried[static_cast<std::size_t>(l)] == 0) continue;
                if (!visit(l)) return false;
            }
        }
        return true;
    };
    const std::int64_t stop = std::min(bound, enough);
    const auto upTo = [](std::int64_t entry) {
        return entry >= 0 ? entry : atMost(static_cast<std::int32_t>(entry));
    };
    const auto tryCut = [&](std::size_t axis, std::int32_t length) {
        if (best >= stop) return false;
        // Where both parts are remembered the cut costs two look-ups. The family axis, the one
        // whose cuts are all tried, is where that is mostly so.
        const std::int64_t one = cuts_tried[axis] == nullptr ? partKnown(axis, length) : -1;
        const std::int64_t other = one != -1 ? partKnown(axis, box[axis] - length) : -1;
        if (other == -1) {
            withCut(axis, length);
        } else if (one >= 0 && other >= 0) {
            best = std::max(best, one + other);
        } else if (upTo(one) + upTo(other) > best) {
            withCut(axis, length);
        }
        if (best >= enough) reaching = {axis, length};
        return true;
    };
    // When the search may end at a count that is enough, the axis of the cut that last reached
    // one comes first, and on it the cuts whose thinner part is nearest in length to that
    // cut's: along a walk down one extent, the cuts that reach keep a thinner part of about the
    // same length, while their thicker part shrinks.
    std::size_t first_axis = kNoAxis;
    if (enough != kNoNumber && reaching.length <= box[reaching.axis]) {
        first_axis = reaching.axis;
        const std::int32_t extent = box[first_axis];
        const auto distance = [extent, target = std::min(reaching.length,
                                                         extent - reaching.length)](
                                  std::int32_t l) {
            return std::abs(std::min(l, extent - l) - target);
        };
        std::vector<std::int32_t> order;
        forEachCut(first_axis, [&](std::int32_t l) {
            order.push_back(l);
            return true;
        });
        std::sort(order.begin(), order.end(), [&](std::int32_t x, std::int32_t y) {
            return distance(x) != distance(y) ? distance(x) < distance(y) : x < y;
        });
        order.erase(std::unique(order.begin(), order.end()), order.end());
        for (const std::int32_t l : order) {
            if (!tryCut(first_axis, l)) return best;
        }
    }
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        if (axis == first_axis) continue;
        if (!forEachCut(axis, [&](std::int32_t l) { return tryCut(axis, l); })) return best;
    }
    return best;
}

template class BoxCounts<2>;
template class BoxCounts<3>;

}  // namespace engine
