// Plan invariants over seeded random inputs that the window accepts: every block inside the
// space, no two blocks overlapping, each block exactly its carton grid, the whole-container
// total at least the bound of its level, count mode exact, and every solve repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/bounds.h"
#include "engine/input_limits.h"
#include "engine/solve.h"
#include "plan_checks.h"

namespace {

using engine::LoadingSide;
using engine::Plan;
using engine::SolveInputs;
using engine::St;

std::string describe(const SolveInputs& in) {
    std::ostringstream out;
    out << "space " << in.width << " x " << in.height << " x " << in.length << ", carton "
        << in.cartonLength << " x " << in.cartonWidth << " x " << in.cartonHeight
        << (in.upright ? ", upright" : "") << ", depth " << engine::searchDepth(in.deeperSearch);
    return out.str();
}

// A carton side between lo and 20000 mm, small sides as likely as large ones.
int drawSide(std::mt19937& rng, int lo) {
    static constexpr int kUpperEnds[] = {200, 1000, 4000, 20000};
    const int hi = kUpperEnds[std::uniform_int_distribution<int>(0, 3)(rng)];
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

int draw(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool withinCountLimit(const SolveInputs& in) {
    const double m = engine::pickSmallest(in.cartonLength, in.cartonWidth, in.cartonHeight);
    return engine::estimateCartonCount(in.width, in.height, in.length, m) <= engine::kMaxCartonCount;
}

St spaceOf(const SolveInputs& in) {
    return St(0, 0, 0, static_cast<std::int16_t>(in.width), static_cast<std::int16_t>(in.height),
              static_cast<std::int16_t>(in.length));
}

bool holdsNoCarton(const SolveInputs& in) {
    const St space = spaceOf(in);
    return engine::countAtLevel(1, space.dx(), space.dy(), space.dz(),
                                static_cast<std::int16_t>(in.cartonLength),
                                static_cast<std::int16_t>(in.cartonWidth),
                                static_cast<std::int16_t>(in.cartonHeight), in.upright) == 0;
}

// A whole-container input that the window accepts: sizes within its boxes and the count limit.
SolveInputs drawInput(std::mt19937& rng, bool deeper_search) {
    for (;;) {
        SolveInputs in;
        in.width = draw(rng, 1, engine::kTableMaxWidth);
        in.height = draw(rng, 1, engine::kTableMaxHeight);
        in.length = draw(rng, 1, engine::kTableMaxLength);
        in.cartonLength = drawSide(rng, 50);
        in.cartonWidth = drawSide(rng, 50);
        in.cartonHeight = drawSide(rng, 30);
        in.upright = draw(rng, 0, 1) == 1;
        in.deeperSearch = deeper_search;
        // Most drawn cartons fit nowhere; keep one such input in ten.
        if (withinCountLimit(in) && (!holdsNoCarton(in) || draw(rng, 0, 9) == 0)) return in;
    }
}

// The plan's blocks point at the task, which lives as long as the solution.
engine::Solution solved(const SolveInputs& in) {
    engine::SolveResult result = engine::solve(in);
    EXPECT_TRUE(std::holds_alternative<engine::Solution>(result));
    return std::holds_alternative<engine::Solution>(result)
               ? std::get<engine::Solution>(std::move(result))
               : engine::Solution{};
}

SolveInputs countMode(SolveInputs in, int number, LoadingSide side) {
    in.wholeContainer = false;
    in.number = number;
    in.side = side;
    return in;
}

void checkInput(const SolveInputs& in, std::mt19937& rng) {
    SCOPED_TRACE(describe(in));
    const St space = spaceOf(in);
    const engine::Solution whole_solution = solved(in);
    const Plan& whole = whole_solution.plan;
    EXPECT_TRUE(engine_test::planIsSound(whole, space));
    const int total = engine::countCartons(whole);
    EXPECT_GE(total, engine::countAtLevel(engine::searchDepth(in.deeperSearch), space.dx(),
                                          space.dy(), space.dz(),
                                          static_cast<std::int16_t>(in.cartonLength),
                                          static_cast<std::int16_t>(in.cartonWidth),
                                          static_cast<std::int16_t>(in.cartonHeight), in.upright));
    engine_test::expectSamePlan(solved(in).plan, whole, engine_test::Tasks::EachOwn);

    const std::vector<int> numbers = {1, draw(rng, 1, std::max(total, 1)), total, total + 1};
    for (LoadingSide side : {LoadingSide::Front, LoadingSide::Down, LoadingSide::Right}) {
        for (int number : numbers) {
            if (number < 1 || number > 65535) continue;
            SCOPED_TRACE(::testing::Message()
                         << "side " << static_cast<int>(side) << ", number " << number);
            const engine::Solution solution = solved(countMode(in, number, side));
            const Plan& plan = solution.plan;
            EXPECT_TRUE(engine_test::planIsSound(plan, space));
            // Exact whenever the whole container holds the number, else the fullest plan.
            EXPECT_EQ(engine::countCartons(plan), std::min(number, total));
            if (number == total) {
                engine_test::expectSamePlan(solved(countMode(in, number, side)).plan, plan,
                                            engine_test::Tasks::EachOwn);
            }
        }
    }
}

TEST(PlanInvariants, RandomAcceptedInputs) {
    constexpr int kInputs = 2000;
    constexpr int kDeeperEvery = 4;  // the deeper search is the slower one
    std::mt19937 rng(20240611);
    for (int i = 0; i < kInputs && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(i);
        const SolveInputs in = drawInput(rng, i % kDeeperEvery == 0);
        checkInput(in, rng);
    }
}

}  // namespace
