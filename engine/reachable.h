// Reachable-length tables: the lengths 0..n that a row of cartons fills exactly, i.e.
// the sums k1*s1 + ... + km*sm with whole ki >= 0.
#pragma once

#include <cstdint>
#include <valarray>
#include <vector>

namespace engine {

class ML {
public:
    // An empty table; serves only as a default value.
    ML();
    // Marks the reachable lengths of sizes up to n and builds both tables.
    // Sizes below 1 mm add nothing to a sum (no sizes leave 0 alone); a negative n
    // leaves both tables empty.
    ML(std::vector<std::int16_t> sizes, std::int16_t n);

    std::valarray<std::int16_t> getPositions() const { return positions; }
    std::valarray<std::uint16_t> getIndex() const { return index; }

    std::int16_t n = 0;
    std::vector<std::int16_t> sizes;
    // Every reachable length 0..n, ascending.
    std::valarray<std::int16_t> positions;
    // n + 1 entries: entry i is the slot in positions of the largest reachable length <= i.
    std::valarray<std::uint16_t> index;

private:
    static void markNested(std::valarray<bool>& reach, const std::vector<std::int16_t>& sizes,
                           std::int16_t n);
    static void markRecursive(std::valarray<bool>& reach, std::vector<std::int16_t>& sizes,
                              std::int16_t n, std::int32_t start);
    void buildTables(const std::valarray<bool>& reach, std::int16_t top);
};

std::vector<std::int16_t> makeSizes(std::int16_t a);
std::vector<std::int16_t> makeSizes(std::int16_t a, std::int16_t b);
std::vector<std::int16_t> makeSizes(std::int16_t a, std::int16_t b, std::int16_t c);

ML makeML(std::vector<std::int16_t> sizes, std::int16_t n);
std::valarray<std::int16_t> listReachablePositions(std::vector<std::int16_t> sizes, std::int16_t n);
std::valarray<std::uint16_t> buildReachableIndex(std::vector<std::int16_t> sizes, std::int16_t n);

}  // namespace engine
