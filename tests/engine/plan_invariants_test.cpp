// Plan invariants over seeded random inputs that the window accepts: every block inside the
// space, no two blocks overlapping, each block exactly its carton grid, the whole-container
// total at least the bound of its level, count mode exact, and every solve repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bounds.h"
#include "engine/quantity_plan.h"
#include "engine/search.h"
#include "plan_checks.h"

namespace {

using engine::Plan;
using engine::St;

struct Input {
    St space;
    std::int16_t length, width, height;
    bool upright;
    int depth;
};

std::string describe(const Input& in) {
    std::ostringstream out;
    out << "space " << in.space.dx() << " x " << in.space.dy() << " x " << in.space.dz()
        << ", carton " << in.length << " x " << in.width << " x " << in.height
        << (in.upright ? ", upright" : "") << ", depth " << in.depth;
    return out.str();
}

// A carton side between lo and 20000 mm, small sides as likely as large ones.
std::int16_t drawSide(std::mt19937& rng, int lo) {
    static constexpr int kUpperEnds[] = {200, 1000, 4000, 20000};
    const int hi = kUpperEnds[std::uniform_int_distribution<int>(0, 3)(rng)];
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(lo, hi)(rng));
}

int draw(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// The solve driver's count limit: the grid of the smallest side holds at most 65535 cartons.
bool withinCountLimit(const Input& in) {
    const std::int64_t m = std::min({in.length, in.width, in.height});
    return (in.space.dx() / m) * (in.space.dy() / m) * (in.space.dz() / m) <= 65535;
}

bool holdsNoCarton(const Input& in) {
    return engine::countAtLevel(1, in.space.dx(), in.space.dy(), in.space.dz(), in.length, in.width,
                                in.height, in.upright) == 0;
}

Input drawInput(std::mt19937& rng, int depth) {
    for (;;) {
        Input in{St(0, 0, 0, static_cast<std::int16_t>(draw(rng, 1, 2600)),
                    static_cast<std::int16_t>(draw(rng, 1, 3200)),
                    static_cast<std::int16_t>(draw(rng, 1, 17100))),
                 drawSide(rng, 50),
                 drawSide(rng, 50),
                 drawSide(rng, 30),
                 draw(rng, 0, 1) == 1,
                 depth};
        // Most drawn cartons fit nowhere; keep one such input in ten.
        if (withinCountLimit(in) && (!holdsNoCarton(in) || draw(rng, 0, 9) == 0)) return in;
    }
}

Plan cleaned(Plan plan) { return engine::mergeBlocks(engine::dropEmptyBlocks(std::move(plan))); }

Plan solveWhole(const Input& in, engine::T* task) {
    return cleaned(engine::searchBestPlan(in.space, task));
}

Plan solveCount(const Input& in, engine::T* task, std::uint16_t number,
                const engine::FaceCode* order) {
    engine::Kt request(task, number);
    return cleaned(engine::buildQuantityPlan(in.space, &request, order[0], order[1], order[2]));
}

constexpr engine::FaceCode kOrders[3][3] = {{1, 5, 3}, {5, 1, 3}, {3, 5, 1}};

void checkInput(const Input& in, std::mt19937& rng) {
    SCOPED_TRACE(describe(in));
    engine::T task(in.length, in.width, in.height, in.upright, 2600, 3200, 17100, false);
    task.depth = in.depth;

    const Plan whole = solveWhole(in, &task);
    EXPECT_TRUE(engine_test::planIsSound(whole, in.space));
    const int total = engine::countCartons(whole);
    EXPECT_GE(total, engine::countAtLevel(in.depth, in.space.dx(), in.space.dy(), in.space.dz(),
                                          in.length, in.width, in.height, in.upright));
    engine_test::expectSamePlan(solveWhole(in, &task), whole);

    const std::vector<int> numbers = {1, draw(rng, 1, std::max(total, 1)), total, total + 1};
    for (const engine::FaceCode* order : kOrders) {
        for (int number : numbers) {
            if (number < 1 || number > 65535) continue;
            SCOPED_TRACE(::testing::Message()
                         << "order " << order[0] << order[1] << order[2] << ", number " << number);
            const auto n = static_cast<std::uint16_t>(number);
            const Plan plan = solveCount(in, &task, n, order);
            EXPECT_TRUE(engine_test::planIsSound(plan, in.space));
            // Exact whenever the whole container holds the number, else the fullest plan.
            EXPECT_EQ(engine::countCartons(plan), std::min(number, total));
            if (number == total) engine_test::expectSamePlan(solveCount(in, &task, n, order), plan);
        }
    }
}

TEST(PlanInvariants, RandomAcceptedInputs) {
    constexpr int kInputs = 2000;
    constexpr int kDeeperEvery = 4;  // the deeper search is the slower one
    std::mt19937 rng(20240611);
    for (int i = 0; i < kInputs && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(i);
        const Input in = drawInput(rng, i % kDeeperEvery == 0 ? 4 : 3);
        checkInput(in, rng);
    }
}

}  // namespace
