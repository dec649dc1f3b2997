// The carton counts of levels 1 to 4 for one carton and many boxes: on the floor (sides s, t;
// the two-dimensional counts) or in space (sides d, e, f; the three-dimensional counts). The
// values are those of the count loops exactly; these things make them fast:
// - A count depends on each extent only through the longest length not above it that whole
//   carton sides fill, since every arrangement is a sum of sides along each axis. Extents are
//   cut down to that length first, so boxes that differ only in waste share one count. A
//   two-block count sums at most two different sides along any axis, so it depends only on
//   the longest length that one or two of the sides fill: a coarser cut, shared more often.
// - Every box counted at levels 2 to 4 is remembered: the cut counts meet the same parts
//   again and again, and so do the plan builders and the shortest-extent queries of a task.
// - The one-cut count reads the level-2 counts of its parts from tables instead of looking up
//   every part: per two axes and the extents along the others, a table over the lengths
//   along both. A count cut from a larger box takes the table that spans the axis of that
//   cut, so the same part met by its neighbours along that axis is counted once. In space
//   the tables are kept per axis read, each in rows along it, so that a count reads its parts
//   from one row each.
// - The two-block count reads its best layering from a few hull points per extent, and its
//   quotients from a table.
// The maxima are the same whatever order the cuts are tried in, and a cut whose parts cannot
// beat the best so far is passed over: by the volumes of both parts' filled extents, or by the
// thicker part's count and the thinner part's bound. A search that reaches the packing bound
// ends, since nothing exceeds it.
// - A two-cut count tries one cut for each pair of its parts' filled lengths, and none whose
//   pair lies within another's: the parts' counts are the same for the same pair, and no
//   greater for a pair within another. So does a one-cut count of a part of a two-cut count's
//   cut, across each axis but that of the cut, by pair-filled lengths. Where the smallest side
//   cannot lie along the axis (the other two fit the box's other extents neither way round),
//   no two-block carton lies on it there, so that the lengths the two larger sides fill
//   decide: in a space a carton or two thick, that leaves out most cuts at multiples of the
//   smallest side.
// - Across an extent too short for a layer each of the two smallest sides, a layering holds
//   layers of one side, a grid: the two-block count passes it over.
// - The packing bound bounds any packing, cut or not, and a count asked for more than it needs
//   no search. In a space a carton or two thick, where the volume bound lies far above and the
//   cuts of a search all come within a few cartons of the best, it is often the count itself.
// - Before the parts of a level-4 cut are counted, each is bounded by its remembered count or
//   by that of the nearest box remembered that is longer along one axis, which often shows
//   that the cut cannot beat the best: the shortest-extent queries count boxes a millimetre
//   apart in turn, the search of one box has counted most parts of the next shorter ones, a
//   little longer, and its own earlier cuts have counted parts a step longer. The same count
//   ends a level-3 search as soon as the best reaches it.
// - In space a level-2 part of a cut is counted only as far as it may lift the cut above the
//   best: the two-block count starts from that floor, which passes over most layerings, and
//   below it the part keeps only the bound until a lower floor asks for more.
// - Across the family axis the parts of a one-cut count lie on one line, which the counts of
//   the neighbouring boxes along that axis have mostly filled: a cut whose parts are both
//   remembered adds their counts, or is passed over by their bounds, before anything else.
// - Walking down an extent, the box a step below the shortest that holds a number falls short
//   of it, and only a search of every cut shows that. Once such a search has run long
//   without reaching the number, it stops and the box a step longer, the answer if this one
//   falls short, is counted in full (its plan needs that count anyway); searched again, the
//   shorter box finds each part bounded by the count of the same part a step longer, which
//   passes most cuts over.
// - Where a search may end at a number, the axis of the cut that last reached one is tried
//   first, nearest the length of that cut's thinner part first: walking down one extent, the
//   cuts that reach keep a thinner part of about that length while the thicker one shrinks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/count_cache.h"
#include "engine/layer_hulls.h"
#include "engine/line_counts.h"
#include "engine/packing_bound.h"

namespace engine {

template <std::size_t kDimensions>
class BoxCounts {
public:
    using Extents = std::array<std::int16_t, kDimensions>;

    // The sides as the count functions take them: (s, t) on the floor, (d, e, f) in space;
    // every side at least 1.
    explicit BoxCounts(Extents sides);

    // The count of a level (1..4; 0 for any other) of a box with extents 0..32767.
    std::int64_t count(int level, Extents box);
    // count(level, box) >= number; a cut search ends as soon as some cut reaches the number.
    bool holds(int level, Extents box, std::int64_t number);
    // At least count(level, box), found without a cut search: at levels 3 and 4 the
    // remembered count, else the least of the packing bound and, at level 3, the count of a
    // larger box remembered; at levels 1 and 2 the count.
    std::int64_t countBound(int level, Extents box);

private:
    using Quotients = std::array<std::int32_t, kDimensions>;  // a length divided by each side
    // The level-2 counts of the boxes that share their extents outside two axes, a row per
    // slot along one axis over the slots along the other, -1 where not yet counted; below -1
    // only a bound, atMost(entry).
    using Plane = std::vector<std::vector<std::int32_t>>;
    // The boxes of a plane that differ from one box only along axis.
    struct Line {
        Plane* plane;
        std::size_t axis;
        std::size_t other;       // the plane's other axis
        std::size_t fixed_slot;  // the box's slot along other
        bool along;  // the plane's rows run along axis: the entries lie in one row
        // In space, that row: there each line of a search has a plane of its own, which
        // nothing else resizes while the search runs. Null on the floor.
        std::vector<std::int32_t>* row;
    };
    static constexpr std::size_t kNoAxis = kDimensions;
    struct Cut {
        std::size_t axis = 0;
        std::int32_t length = 32768;  // beyond every box until a cut is found
    };

    // The key of a box's count at a level; on the floor the one extent stands twice.
    static std::uint64_t countKey(int level, const Extents& box) {
        return CountCache::key(level, box[0], box[1], box[kDimensions - 1]);
    }
    // family: the axis of the cut in the count a level above, or kNoAxis.
    std::int64_t count(int level, Extents box, std::size_t family);
    // Each extent cut down to the longest length not above it that whole sides fill.
    Extents filled(Extents box);
    // The per-length tables up to `longest`.
    void extendTables(std::size_t longest);
    // The same for sums of one or two of the sides; needs the box filled first.
    std::int16_t pairFilled(std::int32_t length) const {
        return pair_filled_[static_cast<std::size_t>(length)];
    }
    std::int64_t grid(const Extents& box) const;
    // The larger of the two-block count and floor: the count wherever it is above floor.
    std::int64_t twoBlock(const Extents& box, std::int64_t floor);
    // The best cut, or the first found that reaches `enough`; at level 4 short of `enough`
    // only something short of it.
    std::int64_t bestCut(int level, const Extents& box, std::int64_t enough, std::size_t family);
    // holds at level 3 or 4 for a filled box.
    bool searchHolds(int level, const Extents& box, std::int64_t number);
    // bestCut(4, box, number, kNoAxis) for holds, which gives up on a box a step shorter than
    // the last that held the same number once it has run kPatience level-3 searches, counts
    // that one in full and searches again.
    std::int64_t levelFourReach(const Extents& box, std::int64_t number);
    // Whether box is the last that held the number but for one extent, the next filled length
    // below.
    bool stepBelowHolding(const Extents& box, std::int64_t number) const;
    // Per axis, per cut length whether to try it; nullptr stands for every multiple of every
    // side.
    using CutsTried = std::array<const std::uint8_t*, kDimensions>;
    static constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;
    // The `enough` of a search asked for no number: it runs to the best.
    static constexpr std::int64_t kNoNumber = std::numeric_limits<std::int64_t>::max();
    // What a cut search is after: the best count where it beats floor (floor where it does
    // not), or the first cut that reaches `enough`; no cut beats the ceiling, a bound on the
    // count, so the search ends once the best reaches it.
    struct Aim {
        std::int64_t floor;
        std::int64_t enough;
        std::int64_t ceiling;
    };
    // The same for any count of the parts: partCount(axis, length, floor) values the part of
    // box up to `length` along axis a level lower where that is above floor (at most floor
    // where not), and partBound(axis, length) bounds that value from above without counting
    // (kUnbounded where it cannot). partKnown(axis, length) looks that value up without
    // counting, as a level-2 entry holds it: the value where not negative, -1 where nothing is
    // remembered, and below -1 only a bound, atMost(entry).
    template <typename PartCount, typename PartBound, typename PartKnown>
    std::int64_t bestCutOf(const Extents& box, const Aim& aim, Cut& reaching,
                           const CutsTried& cuts_tried, const PartCount& partCount,
                           const PartBound& partBound, const PartKnown& partKnown);
    // Whether some carton of a count of box may have its smallest side along axis.
    bool smallestLiesAlong(const Extents& box, std::size_t axis) const;
    // The cuts across axis that a one-cut count of box needs to try.
    const std::uint8_t* cutsTried(const Extents& box, std::size_t axis);
    // Of the cuts across an extent, one for each different pair of its parts' lengths as fill
    // gives them, and none whose pair lies within another's; kept per extent in cache.
    const std::uint8_t* undominatedCuts(std::int16_t extent, const std::vector<std::int16_t>& fill,
                                        std::vector<std::vector<std::uint8_t>>& cache);
    // A bound on the level-3 count of part without counting it: the remembered count, else the
    // least of its packing bound and the count of the nearest larger box remembered.
    std::int64_t levelThreeBound(Extents part);
    // The least remembered level-3 count of the boxes longer than box along one axis; box must
    // be filled.
    std::optional<std::int64_t> largerNeighbourCount(const Extents& box) const;
    // Remembers the count of a filled box at a level, at level 3 on its lines too.
    void remember(int level, const Extents& box, std::int64_t count);
    // The key of the boxes that differ from box only along axis.
    static std::uint64_t lineKey(std::size_t axis, Extents box) {
        box[axis] = 0;
        return CountCache::key(static_cast<int>(1 + axis), box[0], box[1], box[kDimensions - 1]);
    }
    // The level-2 count of the part of box up to `length` along the line's axis where it is
    // above floor, else at most floor. An entry below -1 holds only such a bound, atMost.
    std::int64_t levelTwoPart(const Line& line, const Extents& box, std::int32_t length,
                              std::int64_t floor);
    // The entry of that part, -1 where it has none; looks up only, adding no slot or entry.
    std::int32_t levelTwoEntryOf(const Line& line, std::int32_t length) const;
    static std::int64_t atMost(std::int32_t entry) { return -2 - std::int64_t{entry}; }
    static std::int32_t atMostEntry(std::int64_t bound) {
        return static_cast<std::int32_t>(-2 - bound);
    }
    // The level-2 counts of the boxes that differ from box only along axis, in the plane that
    // also spans the family axis (or another one).
    Line levelTwoLine(std::size_t axis, const Extents& box, std::size_t family);
    std::int32_t& levelTwoEntry(const Line& line, std::size_t slot);
    // The slot in the planes along axis of the longest pair-filled length not above `length`.
    std::size_t slotOf(std::size_t axis, std::int32_t length);

    Extents sides_;
    std::int32_t two_smallest_ = 0;  // in space, the sum of the two smallest sides
    std::vector<std::int16_t> filled_;  // per length, extended on demand
    std::vector<std::uint8_t> pair_sums_;  // per length, a bit per pair of sides that fills it
    std::vector<std::int16_t> pair_filled_;  // per length, extended with filled_
    std::vector<std::int16_t> larger_pair_filled_;  // the same for the two larger sides alone
    // Per extent, the cuts of undominatedCuts by pair_filled_ and by larger_pair_filled_,
    // empty until made.
    std::vector<std::vector<std::uint8_t>> pair_cuts_;
    std::vector<std::vector<std::uint8_t>> filled_cuts_;  // the same by filled_
    std::vector<std::vector<std::uint8_t>> larger_pair_cuts_;
    std::vector<Quotients> quotients_;  // per length, extended with filled_
    LayerHulls<kDimensions == 2 ? 1 : 3> hulls_;
    PackingBound<kDimensions> packing_bound_;
    CountCache counts_;
    LineCounts level_three_lines_;  // the level-3 counts of counts_, along every axis
    CountCache plane_numbers_;
    std::deque<Plane> planes_;  // a line keeps its plane while others are added
    // Per axis and length, 1 + the slot of its pair-filled length; 0 until it is met. Planes
    // are indexed by slot: a plane meets a few hundred of the thousands of lengths.
    std::array<std::vector<std::uint16_t>, kDimensions> slots_;
    std::array<std::uint16_t, kDimensions> slots_used_{};
    std::array<Cut, 2> last_reaching_;  // per cut level (3 and 4)
    // A level-4 search that reaches a number mostly does so within a few level-3 searches; one
    // that falls short runs thousands.
    static constexpr std::int64_t kPatience = 100;
    // The last box found to hold last_held_number_ at some level, and so at level 4.
    Extents last_holding_{};
    std::int64_t last_held_number_ = -1;
    std::int64_t level_three_searches_ = 0;  // run so far
    // Once level_three_searches_ reaches it, a level-4 search gives up: every part it has not
    // counted yet is valued 0, so that the search ends at once.
    std::int64_t search_limit_ = kUnbounded;
    bool gave_up_ = false;
};

}  // namespace engine
