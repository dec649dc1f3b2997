#include "engine/count_cache.h"

namespace engine {

std::size_t CountCache::slotOf(std::uint64_t key) const {
    // Fibonacci hashing: the top bits of the product spread neighbouring boxes apart.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
}

std::optional<std::int64_t> CountCache::find(std::uint64_t key) const {
    if (used_ == 0) return std::nullopt;
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
        if (entries_[slot].key == key) return entries_[slot].count;
        if (entries_[slot].key == 0) return std::nullopt;
    }
}

void CountCache::insert(std::uint64_t key, std::int64_t count) {
    // At most half full, so that a probe soon meets a free slot.
    if (2 * (used_ + 1) > entries_.size()) grow();
    const std::size_t mask = entries_.size() - 1;
    std::size_t slot = slotOf(key);
    while (entries_[slot].key != 0 && entries_[slot].key != key)
        slot = (slot + 1) & mask;
    used_ += entries_[slot].key == 0 ? 1 : 0;
    entries_[slot] = {key, count};
}

void CountCache::grow() {
    std::vector<Entry> old = std::move(entries_);
    bits_ = bits_ == 0 ? 10 : bits_ + 1;
    entries_.assign(std::size_t{1} << bits_, Entry{0, 0});
    used_ = 0;
    for (const Entry& entry : old) {
        if (entry.key != 0) insert(entry.key, entry.count);
    }
}

}  // namespace engine
