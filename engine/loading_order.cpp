#include "engine/loading_order.h"

#include <utility>

#include "engine/axis.h"

namespace engine {

namespace {

// The one-carton-deep slice of b that is loaded right after previous in direction d.
Bt sliceAfter(Bt b, const Bt& previous, FaceCode d) {
    if (isFaceCode(d)) setLayersToward(b, d, faceCoordinate(previous.region, d), 1);
    return b;
}

// Whichever the loading order, the blocks with the highest tops are removed first; the order
// only decides the ties.
void preSort(Plan& plan, FaceCode d1) {
    switch (d1) {
    case 1:
    case 5: sortBlocks(plan, 5, 1, 3); break;
    case 3: sortBlocks(plan, 5, 3, 1); break;
    default: break;
    }
}

}  // namespace

bool loadsAfter(const Bt& a, const Bt& b, FaceCode d1, FaceCode d2, FaceCode d3) {
    for (const FaceCode code : {d1, d2, d3}) {
        if (!isFaceCode(code)) continue;
        const std::int16_t ca = faceCoordinate(a.region, code);
        const std::int16_t cb = faceCoordinate(b.region, code);
        // Loading advances toward the named face: the block reaching further that way is later.
        if (ca != cb) return isHighFace(code) ? ca > cb : ca < cb;
    }
    return true;
}

void sortBlocks(Plan& plan, FaceCode d1, FaceCode d2, FaceCode d3) {
    Plan remaining = std::move(plan);
    Plan sorted;
    while (!remaining.empty()) {
        // A full tie counts as "later", so of tied blocks the last one in the order is taken.
        std::size_t first = 0;
        for (std::size_t i = 1; i < remaining.size(); ++i) {
            if (loadsAfter(remaining[first], remaining[i], d1, d2, d3)) first = i;
        }
        sorted.push_back(remaining[first]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(first));
    }
    plan = std::move(sorted);
}

Plan splitBlock(Bt b, std::uint16_t n, FaceCode d1, FaceCode d2, FaceCode d3) {
    if (n >= cartonsIn(b)) return {b};
    Bt layers = b;
    layers.trim(n, d1);
    const std::uint16_t in_layers = cartonsIn(layers);
    if (in_layers == n) return {layers};

    Bt rows = sliceAfter(b, layers, d1);
    Bt cartons = rows;
    rows.trim(static_cast<std::uint16_t>(n - in_layers), d2);
    const std::uint16_t in_rows = cartonsIn(rows);
    if (std::uint32_t{in_layers} + in_rows == n) return dropEmptyBlocks({layers, rows});

    cartons = sliceAfter(cartons, rows, d2);
    cartons.trim(static_cast<std::uint16_t>(n - in_layers - in_rows), d3);
    Plan parts = dropEmptyBlocks({layers, rows});
    parts.push_back(cartons);
    return parts;
}

Plan limitBlocks(Plan plan, std::uint16_t n, FaceCode d1, FaceCode d2, FaceCode d3) {
    if (n >= countCartons(plan)) return plan;
    preSort(plan, d1);
    // Holding more than n cartons, the plan is never empty here.
    Bt removed = plan.back();
    plan.pop_back();
    while (n < countCartons(plan)) {
        removed = plan.back();
        plan.pop_back();
    }
    const std::uint16_t kept = countCartons(plan);
    if (kept == n) return plan;
    Plan result = concatBlocks(std::move(plan),
                               splitBlock(removed, static_cast<std::uint16_t>(n - kept), d1, d2, d3));
    sortBlocks(result, d1, d2, d3);
    return result;
}

}  // namespace engine
