/*
 * Each line key finds, through a CountCache, the place of its vector of lengths and counts, which
 * is kept sorted by length and searched by binary search.
 */
#include "engine/line_counts.h"

#include <algorithm>

namespace engine {

void LineCounts::insert(std::uint64_t line, std::int16_t length, std::int64_t count) {
    std::vector<Entry>& entries = itemFor(line, numbers_, lines_);
    const auto at = std::lower_bound(
        entries.begin(), entries.end(), length,
        [](const Entry& entry, std::int16_t value) { return entry.length < value; });
    // A repeated length replaces its count, so lengths on a line stay unique.
    if (at != entries.end() && at->length == length) {
        at->count = count;
    } else {
        entries.insert(at, {length, count});
    }
}

std::optional<std::int64_t> LineCounts::nextLonger(std::uint64_t line, std::int16_t length) const {
    const auto known = numbers_.find(line);
    if (!known) return std::nullopt;
    const std::vector<Entry>& entries = lines_[static_cast<std::size_t>(*known)];
    // With lengths 5, 9 and 12, a query of 9 gives the count at 12, not 9.
    const auto at = std::upper_bound(
        entries.begin(), entries.end(), length,
        [](std::int16_t value, const Entry& entry) { return value < entry.length; });
    if (at == entries.end()) return std::nullopt;
    return at->count;
}

}  // namespace engine
