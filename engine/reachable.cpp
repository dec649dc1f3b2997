#include "engine/reachable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {

namespace {

// Up to this many sizes the marking runs as plain nested loops; more take the recursion.
constexpr std::size_t kMaxNestedSizes = 6;

}  // namespace

ML::ML() = default;

ML::ML(std::vector<std::int16_t> sizes_, std::int16_t n_) : n(n_), sizes(std::move(sizes_)) {
    if (n < 0) {
        return;  // no length lies in 0..n
    }
    // A size below 1 mm adds nothing to a sum, and its loop would never advance.
    std::vector<std::int16_t> steps;
    std::copy_if(sizes.begin(), sizes.end(), std::back_inserter(steps),
                 [](std::int16_t size) { return size >= 1; });
    std::valarray<bool> reach(false, static_cast<std::size_t>(n) + 1);
    if (steps.size() <= kMaxNestedSizes) {
        markNested(reach, steps, n);
    } else {
        markRecursive(reach, steps, n, 0);
    }
    buildTables(reach, n);
}

namespace {

// The innermost loop: marks start, start + size, ... up to n. Every innermost loop steps by
// the same size and runs to n, so a length already marked has the rest of its row marked
// too; ending there keeps small cartons (a 1 mm side against a top of 17100) from taking
// hours without changing a single flag.
void markRow(std::valarray<bool>& reach, std::int32_t start, std::int16_t size, std::int16_t n) {
    for (std::int32_t v = start; v <= n && !reach[static_cast<std::size_t>(v)]; v += size) {
        reach[static_cast<std::size_t>(v)] = true;
    }
}

}  // namespace

// One loop per size in list order, the first outermost; each inner loop starts at the value of
// the loop around it. Values are 32-bit: n plus a size can pass 32767.
void ML::markNested(std::valarray<bool>& reach, const std::vector<std::int16_t>& sizes,
                    std::int16_t n) {
    if (sizes.empty()) {
        reach[0] = true;  // the empty sum
        return;
    }
    const std::size_t innermost = sizes.size() - 1;
    std::array<std::int32_t, kMaxNestedSizes> value{};  // every loop starts at 0
    for (;;) {
        markRow(reach, value[innermost], sizes[innermost], n);
        if (innermost == 0) {
            return;
        }
        // Step the innermost outer loop that is not yet past n; the loops inside it restart
        // at its new value.
        std::size_t level = innermost - 1;
        value[level] += sizes[level];
        while (value[level] > n) {
            if (level == 0) {
                return;
            }
            --level;
            value[level] += sizes[level];
        }
        for (std::size_t inner = level + 1; inner <= innermost; ++inner) {
            value[inner] = value[level];
        }
    }
}

// The outermost level steps by the last size and hands the rest of the list to the level
// inside it; the list is restored before returning.
void ML::markRecursive(std::valarray<bool>& reach, std::vector<std::int16_t>& sizes,
                       std::int16_t n, std::int32_t start) {
    const std::int16_t last = sizes.back();
    if (sizes.size() == 1) {
        markRow(reach, start, last, n);
        return;
    }
    for (std::int32_t v = start; v <= n; v += last) {
        sizes.pop_back();
        markRecursive(reach, sizes, n, v);
        sizes.push_back(last);
    }
}

void ML::buildTables(const std::valarray<bool>& reach, std::int16_t top) {
    std::uint16_t count = 0;
    for (const bool reached : reach) {
        count = static_cast<std::uint16_t>(count + (reached ? 1 : 0));
    }
    positions.resize(count);
    index.resize(static_cast<std::size_t>(top) + 1);
    std::size_t slot = 0;
    for (std::int32_t i = 0; i <= top; ++i) {
        if (reach[static_cast<std::size_t>(i)]) {
            positions[slot] = static_cast<std::int16_t>(i);
            ++slot;
        }
        // Length 0 is always reached, so slot is at least 1 here.
        index[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(slot - 1);
    }
}

std::vector<std::int16_t> makeSizes(std::int16_t a) { return {a}; }

std::vector<std::int16_t> makeSizes(std::int16_t a, std::int16_t b) { return {a, b}; }

std::vector<std::int16_t> makeSizes(std::int16_t a, std::int16_t b, std::int16_t c) {
    return {a, b, c};
}

ML makeML(std::vector<std::int16_t> sizes, std::int16_t n) { return ML(std::move(sizes), n); }

std::valarray<std::int16_t> listReachablePositions(std::vector<std::int16_t> sizes,
                                                   std::int16_t n) {
    return makeML(std::move(sizes), n).getPositions();
}

std::valarray<std::uint16_t> buildReachableIndex(std::vector<std::int16_t> sizes, std::int16_t n) {
    return makeML(std::move(sizes), n).getIndex();
}

}  // namespace engine
