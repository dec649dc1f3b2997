// Loading order of a plan and cutting a plan down to a number of cartons. A loading order is
// three face codes d1, d2, d3 read as loading directions (primary, secondary, tertiary).
#pragma once

#include <cstdint>

#include "engine/plan.h"

namespace engine {

// The side that a count-mode load starts from.
enum class LoadingSide { Front, Down, Right };

struct LoadingOrder {
    FaceCode d1;
    FaceCode d2;
    FaceCode d3;
};

// Front: along the length from z = 0, then upward, then across the width from x = 0.
// Down: upward from the floor, then along the length, then across the width.
// Right: across the width from x = 0, then upward, then along the length.
constexpr LoadingOrder loadingOrder(LoadingSide side) {
    switch (side) {
    case LoadingSide::Front: return {1, 5, 3};
    case LoadingSide::Down: return {5, 1, 3};
    case LoadingSide::Right: break;
    }
    return {3, 5, 1};
}

// True when a is loaded after b, and when the two tie on all three codes.
bool loadsAfter(const Bt& a, const Bt& b, FaceCode d1, FaceCode d2, FaceCode d3);
// Selection sort into loading order, first loaded first; full ties come out reversed.
void sortBlocks(Plan& plan, FaceCode d1, FaceCode d2, FaceCode d3);
// The first n cartons of b in loading order: whole layers, then rows, then single cartons.
Plan splitBlock(Bt b, std::uint16_t n, FaceCode d1, FaceCode d2, FaceCode d3);
// The plan cut to n cartons: whole blocks removed from the end of the pre-sorted plan, the
// last one removed split with splitBlock.
Plan limitBlocks(Plan plan, std::uint16_t n, FaceCode d1, FaceCode d2, FaceCode d3);

}  // namespace engine
