// Test helper: a block's counts and region, comparable and printable, so that whole plans can
// be checked against expected tables in one assertion.
#pragma once

#include <ostream>
#include <vector>

#include "engine/plan.h"
#include "tests/engine/value_printers.h"

namespace engine_test {

struct BlockShape {
    engine::Nt counts;
    engine::St region;
    friend bool operator==(const BlockShape&, const BlockShape&) = default;
};

inline BlockShape shapeOf(const engine::Bt& block) { return {block.counts, block.region}; }

inline std::vector<BlockShape> shapesOf(const engine::Plan& plan) {
    std::vector<BlockShape> shapes;
    for (const engine::Bt& block : plan) shapes.push_back(shapeOf(block));
    return shapes;
}

inline void PrintTo(const BlockShape& shape, std::ostream* out) {
    PrintTo(shape.counts, out);
    *out << " ";
    PrintTo(shape.region, out);
}

}  // namespace engine_test
