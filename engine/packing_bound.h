// An upper bound on the cartons that any packing puts in a box, cut or not, from dual feasible
// functions. Such a function values each side so that sides lying end to end within an extent
// never sum to more than the extent's value. Replace, in a packing, every carton's sides and the
// box's extents by their values: the cartons still pack (Fekete and Schepers showed that
// whatever lay end to end still fits, and so nothing overlaps), and their valued volumes sum to
// at most the box's. The count is therefore at most the box's valued volume over the carton's.
//
// The values tried: every side its length, which gives the volume bound over the lengths that
// sides fill, or one side one to eight millimetres short. An extent is then worth the most that
// sides fitting in it sum to, less the shave of each shaved side among them: what the other
// sides leave unfilled counts as waste. Where cartons fill a box only with such waste, as in a
// space a carton or two thick, the bound often equals the count where the volume bound lies
// tens of cartons above, and a search that reaches it ends. Which shave tells most depends on
// the carton and the box; the shaves past a few millimetres tell little more and cost a column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <std::size_t kDimensions>
class PackingBound {
public:
    using Extents = std::array<std::int16_t, kDimensions>;

    // Every side at least 1.
    explicit PackingBound(Extents sides);

    // The bound for a box with extents 0..32767.
    std::int64_t of(const Extents& box);

private:
    static constexpr std::array<std::int16_t, 8> kShaves{1, 2, 3, 4, 5, 6, 7, 8};
    // A valuing shaves side valuing / kShaves.size() by kShaves[valuing % kShaves.size()].
    static constexpr std::size_t kValuings = kDimensions * kShaves.size();

    // Per length, the most that sides fitting end to end sum to, first with each side at its
    // length, then under each valuing: one row per length, so that a length reads one row.
    using Row = std::array<std::int16_t, 1 + kValuings>;

    // The value of a side under a valuing: the shave belongs to a length, not to a side's place.
    std::int16_t value(std::size_t valuing, std::int16_t side) const;
    // The rows up to `longest`.
    void extend(std::size_t longest);

    Extents sides_;
    std::array<Row, kDimensions> values_;  // per side, its value in each column of a row
    std::vector<Row> filled_;
    // Per column, the carton's volume valued alike, every way it lies having the same sides; 0
    // where a side is shaved to nothing, which bounds nothing.
    std::array<std::int64_t, 1 + kValuings> volumes_{};
};

}  // namespace engine
