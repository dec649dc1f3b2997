// A remembered count per box: an open-addressing table from a box key to its count, for the
// count functions that meet the same boxes over and over within one solve.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class CountCache {
public:
    // The key of three extents 0..32767 under a tag 1..7; never 0.
    static std::uint64_t key(int tag, std::int16_t a, std::int16_t b, std::int16_t c) {
        return std::uint64_t(tag) << 45 | std::uint64_t(std::uint16_t(a)) << 30 |
               std::uint64_t(std::uint16_t(b)) << 15 | std::uint64_t(std::uint16_t(c));
    }

    std::optional<std::int64_t> find(std::uint64_t key) const;
    void insert(std::uint64_t key, std::int64_t count);

private:
    struct Entry {
        std::uint64_t key;  // 0 marks a free slot
        std::int64_t count;
    };

    std::size_t slotOf(std::uint64_t key) const;
    void grow();

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
    int bits_ = 0;
};

// The item of items kept for key, a new one added at the end for a key met the first time;
// places holds each key's place in items.
template <typename Items>
typename Items::value_type& itemFor(std::uint64_t key, CountCache& places, Items& items) {
    if (const auto known = places.find(key)) return items[static_cast<std::size_t>(*known)];
    places.insert(key, static_cast<std::int64_t>(items.size()));
    return items.emplace_back();
}

}  // namespace engine
