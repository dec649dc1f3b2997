// Counts remembered along lines of boxes, a line being the boxes that differ along one axis
// only: a count never decreases as its box grows, so the nearest longer box remembered on a
// line bounds the count of a box on it, however far away that box lies.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/count_cache.h"

namespace engine {

class LineCounts {
public:
    // Remembers the count of the box `length` long on the line with this key.
    void insert(std::uint64_t line, std::int16_t length, std::int64_t count);
    // The count of the shortest box remembered on the line that is longer than `length`.
    std::optional<std::int64_t> nextLonger(std::uint64_t line, std::int16_t length) const;

private:
    struct Entry {
        std::int16_t length;
        std::int64_t count;
    };

    CountCache numbers_;                     // per line key, its place in lines_
    std::vector<std::vector<Entry>> lines_;  // each ordered by length
};

}  // namespace engine
