// The fast counts against a plain transcription of the count loops, box for box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>

#include "engine/bounds.h"
#include "engine/box_counts.h"
#include "engine/packing_bound.h"
#include "engine/task.h"
#include "table_task.h"
#include "tests/engine/value_printers.h"

namespace {

using Short = std::int16_t;

// The loops exactly as written, without memory or shortcuts beyond the written early returns.
namespace plain {

int grid2D(int A, int B, int s, int t) { return std::max((A / t) * (B / s), (A / s) * (B / t)); }

int twoBlock2D(int A, int B, int s, int t) {
    int best = std::max((A / s) * (B / t), (A / t) * (B / s));
    if (best == 0) return 0;
    for (int i = 1; i <= A / t; ++i)
        best = std::max(best, ((A - t * i) / s) * (B / t) + i * (B / s));
    for (int j = 1; j <= B / t; ++j)
        best = std::max(best, ((B - t * j) / s) * (A / t) + j * (A / s));
    return best;
}

int cut2D(int level, int A, int B, int s, int t);

int floorAt(int level, int A, int B, int s, int t) {
    if (level == 1) return grid2D(A, B, s, t);
    return level == 2 ? twoBlock2D(A, B, s, t) : cut2D(level, A, B, s, t);
}

int cut2D(int level, int A, int B, int s, int t) {
    const int g = floorAt(level - 1, A, B, s, t);
    if (g == 0) return 0;
    const int area = (A * B) / (s * t);
    if (g == area) return g;
    int best = g;
    for (int step : {t, s}) {
        for (int l = step; l <= A; l += step) {
            best =
                std::max(best, floorAt(level - 1, l, B, s, t) + floorAt(level - 1, A - l, B, s, t));
        }
    }
    if (best == area) return best;
    for (int step : {t, s}) {
        for (int l = step; l <= B; l += step) {
            best =
                std::max(best, floorAt(level - 1, A, l, s, t) + floorAt(level - 1, A, B - l, s, t));
        }
    }
    return best;
}

int grid3D(int A, int B, int C, int d, int e, int f) {
    return std::max(
        {(B / d) * grid2D(A, C, e, f), (A / d) * grid2D(B, C, e, f), (C / d) * grid2D(A, B, e, f)});
}

int twoBlock3D(int A, int B, int C, int d, int e, int f) {
    int best = grid3D(A, B, C, d, e, f);
    if (best == 0) return 0;
    const int axes[3][3] = {{A, B, C}, {B, A, C}, {C, A, B}};
    for (const auto& [X, P, Q] : axes) {
        const int fef = grid2D(P, Q, e, f), fdf = grid2D(P, Q, d, f), fde = grid2D(P, Q, d, e);
        for (int i = 1; i <= X / f; ++i) {
            const int r = X - f * i;
            best = std::max(best, std::max((r / d) * fef, (r / e) * fdf) + i * fde);
        }
        for (int i = 1; i <= X / e; ++i)
            best = std::max(best, ((X - e * i) / d) * fef + i * fdf);
    }
    return best;
}

int cut3D(int level, int A, int B, int C, int d, int e, int f);

int spaceAt(int level, int A, int B, int C, int d, int e, int f) {
    if (level == 1) return grid3D(A, B, C, d, e, f);
    return level == 2 ? twoBlock3D(A, B, C, d, e, f) : cut3D(level, A, B, C, d, e, f);
}

int cut3D(int level, int A, int B, int C, int d, int e, int f) {
    const int g = grid3D(A, B, C, d, e, f);
    if (g == 0) return 0;
    const std::int64_t vol = (std::int64_t{A} * B * C) / (std::int64_t{d} * e * f);
    int best = g;
    for (int axis = 0; axis < 3; ++axis) {
        if (best == vol) return best;
        const int extent = axis == 0 ? A : axis == 1 ? B : C;
        for (int step : {f, e, d}) {
            for (int l = step; l <= extent; l += step) {
                int part[3] = {A, B, C};
                int rest[3] = {A, B, C};
                part[axis] = l;
                rest[axis] = extent - l;
                best = std::max(best, spaceAt(level - 1, part[0], part[1], part[2], d, e, f) +
                                          spaceAt(level - 1, rest[0], rest[1], rest[2], d, e, f));
            }
        }
    }
    return best;
}

// countAtLevel as the loops write it.
int atLevel(int level, int x, int y, int z, int a, int b, int c, bool upright) {
    if (upright) return (y / c) * floorAt(level, x, z, std::min(a, b), std::max(a, b));
    int sides[3] = {a, b, c};
    std::sort(sides, sides + 3);
    return spaceAt(level, x, y, z, sides[0], sides[1], sides[2]);
}

}  // namespace plain

int draw(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Sides are drawn in any order: the floor and space functions take them as given.
TEST(CountReference, FloorAndSpaceCountsEqualThePlainLoops) {
    std::mt19937 rng(4711);
    for (int i = 0; i < 300; ++i) {
        const Short s = static_cast<Short>(draw(rng, 20, 400)),
                    t = static_cast<Short>(draw(rng, 20, 400));
        const Short A = static_cast<Short>(draw(rng, 0, 1500)),
                    B = static_cast<Short>(draw(rng, 0, 3000));
        SCOPED_TRACE(::testing::Message()
                     << "floor " << A << " x " << B << ", sides " << s << ", " << t);
        EXPECT_EQ(engine::countTwoBlock2D(A, B, s, t), plain::twoBlock2D(A, B, s, t));
        EXPECT_EQ(engine::countOneCut2D(A, B, s, t), plain::cut2D(3, A, B, s, t));
        EXPECT_EQ(engine::countTwoCut2D(A, B, s, t), plain::cut2D(4, A, B, s, t));
    }
    for (int i = 0; i < 300; ++i) {
        const Short d = static_cast<Short>(draw(rng, 40, 500)),
                    e = static_cast<Short>(draw(rng, 40, 500)),
                    f = static_cast<Short>(draw(rng, 40, 500));
        const Short A = static_cast<Short>(draw(rng, 0, 1200)),
                    B = static_cast<Short>(draw(rng, 0, 1200)),
                    C = static_cast<Short>(draw(rng, 0, 2500));
        SCOPED_TRACE(::testing::Message() << "space " << A << " x " << B << " x " << C << ", sides "
                                          << d << ", " << e << ", " << f);
        EXPECT_EQ(engine::countTwoBlock3D(A, B, C, d, e, f), plain::twoBlock3D(A, B, C, d, e, f));
        EXPECT_EQ(engine::countOneCut3D(A, B, C, d, e, f), plain::cut3D(3, A, B, C, d, e, f));
        EXPECT_EQ(engine::countTwoCut3D(A, B, C, d, e, f), plain::cut3D(4, A, B, C, d, e, f));
    }
}

// A carton small enough that the plain loops stay fast at level 4, and its task.
struct Carton {
    Short a, b, c;
    bool upright;

    engine::T task() const { return engine_test::tableTask(a, b, c, upright); }
    int plainCount(int level, const engine::Pt& box) const {
        return plain::atLevel(level, box.x, box.y, box.z, a, b, c, upright);
    }
};

Carton drawCarton(std::mt19937& rng, bool upright) {
    return {static_cast<Short>(draw(rng, 50, 300)), static_cast<Short>(draw(rng, 50, 300)),
            static_cast<Short>(draw(rng, 30, 300)), upright};
}

std::ostream& operator<<(std::ostream& out, const Carton& carton) {
    return out << "carton " << carton.a << " x " << carton.b << " x " << carton.c
               << (carton.upright ? ", upright" : "");
}

// A task remembers every count of its solve and shares the two-block counts of boxes whose
// extents differ only in lengths that no sum of one or two sides reaches; boxes a few
// millimetres apart, counted in turn by one task, meet each other's counts.
TEST(CountReference, CountsRememberedByOneTaskEqualThePlainLoops) {
    std::mt19937 rng(2024);
    for (int i = 0; i < 12; ++i) {
        const Carton carton = drawCarton(rng, i % 3 == 0);
        const engine::T task = carton.task();
        const int x = draw(rng, 100, 900), y = draw(rng, 100, 900), z = draw(rng, 100, 1600);
        for (int j = 0; j < 12; ++j) {
            const engine::Pt box(static_cast<Short>(x + draw(rng, 0, 40)),
                                 static_cast<Short>(y + draw(rng, 0, 40)),
                                 static_cast<Short>(z + draw(rng, 0, 40)));
            for (int level = 2; level <= 4; ++level) {
                SCOPED_TRACE(::testing::Message() << "level " << level << ", "
                                                  << ::testing::PrintToString(box) << ", "
                                                  << carton);
                EXPECT_EQ(task.countAt(level, box.x, box.y, box.z),
                          carton.plainCount(level, box));
            }
        }
    }
}

// A box with room for one layer across an axis is counted on its floor, for the carton standing
// on its largest side that fits: each axis thin in turn, with room across it for all three
// sides, for the two smaller, and for the smallest alone. The sides lie within twice the
// smallest, so that every case occurs.
TEST(CountReference, BoxesOneLayerThinEqualThePlainLoops) {
    std::mt19937 rng(5150);
    for (int i = 0; i < 36; ++i) {
        const int d = draw(rng, 40, 150);
        const int e = draw(rng, d + 1, 2 * d - 2);
        const int f = draw(rng, e + 1, 2 * d - 1);
        const Carton carton{static_cast<Short>(f), static_cast<Short>(d), static_cast<Short>(e), false};
        const engine::T task = carton.task();
        const int fitting[] = {f, e, d};  // the largest side with room across the thin axis
        const int above[] = {2 * d, f, e};
        const int room = i % 3;
        std::array<Short, 3> extents{static_cast<Short>(draw(rng, 0, 900)),
                                     static_cast<Short>(draw(rng, 0, 900)),
                                     static_cast<Short>(draw(rng, 0, 1500))};
        extents[static_cast<std::size_t>(i / 3 % 3)] =
            static_cast<Short>(draw(rng, fitting[room], above[room] - 1));
        const engine::Pt box(extents[0], extents[1], extents[2]);
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(::testing::Message() << "level " << level << ", "
                                              << ::testing::PrintToString(box) << ", " << carton);
            EXPECT_EQ(task.countAt(level, box.x, box.y, box.z), carton.plainCount(level, box));
        }
    }
}

// Across a box two of the smallest side thick, but too thin for it beside another side, every
// cut of a search comes within a few cartons of the best, and the packing bound often equals
// the count: the searches end on it. The bound holds any packing, so no count exceeds it.
TEST(CountReference, BoxesTwoLayersThinEqualThePlainLoopsWithinThePackingBound) {
    std::mt19937 rng(2207);
    for (int i = 0; i < 40; ++i) {
        const Short d = static_cast<Short>(draw(rng, 30, 90));
        const Short e = static_cast<Short>(draw(rng, d + 1, 3 * d));
        const Short f = static_cast<Short>(draw(rng, e, 3 * d));
        const Short A = static_cast<Short>(draw(rng, 2 * d, std::max(2 * d, d + e - 1)));
        const Short B = static_cast<Short>(draw(rng, 0, 900));
        const Short C = static_cast<Short>(draw(rng, 0, 1500));
        SCOPED_TRACE(::testing::Message() << "space " << A << " x " << B << " x " << C << ", sides "
                                          << d << ", " << e << ", " << f);
        const int plain_count = plain::cut3D(4, A, B, C, d, e, f);
        EXPECT_EQ(engine::countOneCut3D(A, B, C, d, e, f), plain::cut3D(3, A, B, C, d, e, f));
        EXPECT_EQ(engine::countTwoCut3D(A, B, C, d, e, f), plain_count);
        EXPECT_GE(engine::PackingBound<3>({d, e, f}).of({A, B, C}), plain_count);
    }
}

// Walking down one extent, the search of a box a step below the last that held the number may
// give up, count that box in full and search again: the walks below give up and then fall
// short, and give up and then reach the number. The answers must be the counts' all the same.
// Each walk stops, as the shortest-extent queries do, at the first box short of the number.
TEST(CountReference, WalksDownThinBoxesAnswerAsFreshCounts) {
    using Counts = engine::BoxCounts<3>;
    struct Walk {
        Counts::Extents sides;
        Counts::Extents top;  // the first box asked; the walk goes down its last extent
        int below;            // the number asked is this many short of the top's count
    };
    const Walk walks[] = {{{40, 69, 79}, {80, 1500, 2000}, 0},
                          {{37, 33, 64}, {74, 1300, 2000}, 2},
                          {{68, 79, 41}, {88, 2000, 2500}, 13}};
    for (const Walk& walk : walks) {
        Counts walked(walk.sides);
        Counts::Extents box = walk.top;
        const std::int64_t number = Counts(walk.sides).count(4, box) - walk.below;
        SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(box) << ", number "
                                          << number);
        Counts::Extents held = box;
        while (box[2] > 0) {
            const bool holds = walked.holds(4, box, number);
            EXPECT_EQ(holds, Counts(walk.sides).count(4, box) >= number) << box[2];
            if (!holds) break;
            held = box;
            --box[2];
        }
        // Counted in full when a search gave up, the answer must count as afresh too.
        EXPECT_EQ(walked.count(4, held), Counts(walk.sides).count(4, held));
    }
}

// The plan builders test their cuts by whether the parts' counts add up to a bound; the test
// counts one part and only asks of the other whether it holds the rest.
TEST(CountReference, CountsAddUpToExactlyTheSumOfThePlainLoops) {
    std::mt19937 rng(77);
    for (int i = 0; i < 60; ++i) {
        const Carton carton = drawCarton(rng, i % 3 == 0);
        const engine::T task = carton.task();
        const engine::Pt first(static_cast<Short>(draw(rng, 0, 900)),
                               static_cast<Short>(draw(rng, 0, 900)),
                               static_cast<Short>(draw(rng, 0, 1500)));
        const engine::Pt second(static_cast<Short>(draw(rng, 0, 900)), first.y,
                                static_cast<Short>(draw(rng, 0, 1500)));
        const int level = draw(rng, 2, 4);
        const int sum = carton.plainCount(level, first) + carton.plainCount(level, second);
        SCOPED_TRACE(::testing::Message() << "level " << level << ", "
                                          << ::testing::PrintToString(first) << " and "
                                          << ::testing::PrintToString(second) << ", " << carton);
        EXPECT_TRUE(task.countsAddUpTo(level, first, second, sum));
        EXPECT_FALSE(task.countsAddUpTo(level, first, second, sum - 1));
        EXPECT_FALSE(task.countsAddUpTo(level, first, second, sum + 1));
    }
}

// The shortest-extent queries ask boxes whether they hold a number before the plan builders
// count them; a search that only showed a box short of the number leaves no count behind.
TEST(CountReference, BoxesFoundShortOfANumberCountAsThePlainLoops) {
    std::mt19937 rng(4242);
    for (int i = 0; i < 40; ++i) {
        const Carton carton = drawCarton(rng, i % 4 == 0);
        engine::T task = carton.task();
        task.depth = 4;
        const engine::Pt box(static_cast<Short>(draw(rng, 100, 900)),
                             static_cast<Short>(draw(rng, 100, 900)),
                             static_cast<Short>(draw(rng, 100, 1500)));
        const int count = carton.plainCount(4, box);
        const auto beyond = static_cast<std::uint16_t>(count + draw(rng, 1, 3));
        SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(box) << ", " << carton
                                          << ", asked for " << beyond);
        // Short of the number, the box is its own shortest extent.
        EXPECT_EQ(task.shortestZ(box.x, box.y, box.z, beyond), box.z);
        EXPECT_EQ(task.countAt(4, box.x, box.y, box.z), count);
    }
}

// The shortest-extent queries search the reachable lengths by bisection, which is sound only
// because a count never decreases as its box grows; the plain loops show it.
TEST(CountReference, CountsNeverDecreaseAsTheBoxGrows) {
    std::mt19937 rng(99);
    for (int i = 0; i < 200; ++i) {
        const int a = draw(rng, 50, 400), b = draw(rng, 50, 400), c = draw(rng, 30, 400);
        const int x = draw(rng, 0, 1200), y = draw(rng, 0, 1200), z = draw(rng, 0, 1500);
        const int grow = draw(rng, 1, 150);
        const bool upright = draw(rng, 0, 1) == 1;
        const int level = draw(rng, 1, 4);
        SCOPED_TRACE(::testing::Message() << "level " << level << ", " << x << " x " << y << " x "
                                          << z << ", carton " << a << " x " << b << " x " << c);
        const int count = plain::atLevel(level, x, y, z, a, b, c, upright);
        EXPECT_LE(count, plain::atLevel(level, x + grow, y, z, a, b, c, upright));
        EXPECT_LE(count, plain::atLevel(level, x, y + grow, z, a, b, c, upright));
        EXPECT_LE(count, plain::atLevel(level, x, y, z + grow, a, b, c, upright));
    }
}

// The queries as written: from the volume estimate, every reachable length in turn.
Short plainShortest(const engine::T& task, int axis, Short x, Short y, Short z,
                    std::uint16_t number) {
    int box[3] = {x, y, z};
    const auto count = [&] {
        return plain::atLevel(task.depth, box[0], box[1], box[2], task.length, task.width,
                              task.height, task.upright);
    };
    const Short extent = static_cast<Short>(box[axis]);
    if (number > count()) return extent;
    const std::int64_t face = std::int64_t{box[0]} * box[1] * box[2] / extent;
    const std::size_t first = task.index[static_cast<std::size_t>(number * task.volume / face)];
    for (std::size_t slot = first; slot < task.positions.size(); ++slot) {
        box[axis] = task.positions[slot];
        if (count() >= number) return task.positions[slot];
    }
    return extent;
}

TEST(CountReference, ShortestExtentsEqualTheScanThroughEveryLength) {
    std::mt19937 rng(314);
    for (int i = 0; i < 120; ++i) {
        const Short a = static_cast<Short>(draw(rng, 60, 500)),
                    b = static_cast<Short>(draw(rng, 60, 500)),
                    c = static_cast<Short>(draw(rng, 40, 500));
        const bool upright = draw(rng, 0, 1) == 1;
        engine::T task = engine_test::tableTask(a, b, c, upright);
        task.depth = draw(rng, 3, 4);
        const Short x = static_cast<Short>(draw(rng, 1, 1500)),
                    y = static_cast<Short>(draw(rng, 1, 1500)),
                    z = static_cast<Short>(draw(rng, 1, 2500));
        const auto number = static_cast<std::uint16_t>(draw(rng, 1, 120));
        SCOPED_TRACE(::testing::Message()
                     << x << " x " << y << " x " << z << ", carton " << a << " x " << b << " x "
                     << c << (upright ? ", upright" : "") << ", depth " << task.depth << ", number "
                     << number);
        EXPECT_EQ(task.shortestX(x, y, z, number), plainShortest(task, 0, x, y, z, number));
        EXPECT_EQ(task.shortestZ(x, y, z, number), plainShortest(task, 2, x, y, z, number));
        if (!upright) {
            EXPECT_EQ(task.shortestY(x, y, z, number), plainShortest(task, 1, x, y, z, number));
        }
    }
}

// Across room for two layers of the smallest side and no more, boxes a millimetre apart mostly
// tie: the deeper search walks down one extent, bounding the parts of each box by the counts of
// the box before it, and must still land on the scan's length.
TEST(CountReference, ShortestExtentsInSpacesTwoLayersThinEqualTheScan) {
    std::mt19937 rng(2718);
    for (int i = 0; i < 8; ++i) {
        const int d = draw(rng, 30, 60);
        const Short a = static_cast<Short>(draw(rng, d + 1, 2 * d)),
                    b = static_cast<Short>(draw(rng, d + 1, 2 * d)), c = static_cast<Short>(d);
        engine::T task = engine_test::tableTask(a, b, c, false);
        task.depth = 4;
        std::array<Short, 3> extents{static_cast<Short>(draw(rng, 300, 700)),
                                     static_cast<Short>(draw(rng, 300, 700)),
                                     static_cast<Short>(draw(rng, 600, 1200))};
        const auto thin = static_cast<std::size_t>(i % 3);
        extents[thin] = static_cast<Short>(draw(rng, 2 * d, d + std::min(a, b) - 1));
        const auto [x, y, z] = extents;
        const int most = plain::atLevel(4, x, y, z, a, b, c, false);
        const auto number = static_cast<std::uint16_t>(draw(rng, most / 2, most));
        SCOPED_TRACE(::testing::Message() << x << " x " << y << " x " << z << ", carton " << a
                                          << " x " << b << " x " << c << ", number " << number);
        EXPECT_EQ(task.shortestX(x, y, z, number), plainShortest(task, 0, x, y, z, number));
        EXPECT_EQ(task.shortestZ(x, y, z, number), plainShortest(task, 2, x, y, z, number));
    }
}

TEST(CountReference, LevelsOfLargeBoxesEqualThePlainLoops) {
    struct Case {
        Short x, y, z, a, b, c;
    };
    // The default space and cartons near the driver's count limit, at the levels that stay fast
    // in the plain loops.
    const Case cases[] = {{2337, 2388, 12014, 685, 548, 489},
                          {2337, 2388, 12014, 101, 103, 107},
                          {104, 185, 17036, 50, 851, 30},
                          {2259, 88, 14922, 500, 133, 34},
                          {2600, 3200, 17100, 1200, 800, 1000}};
    for (const Case& c : cases) {
        for (bool upright : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << c.x << " x " << c.y << " x " << c.z << ", carton " << c.a << " x "
                         << c.b << " x " << c.c << (upright ? ", upright" : ""));
            for (int level = 1; level <= 3; ++level) {
                EXPECT_EQ(engine::countAtLevel(level, c.x, c.y, c.z, c.a, c.b, c.c, upright),
                          plain::atLevel(level, c.x, c.y, c.z, c.a, c.b, c.c, upright));
            }
        }
    }
}

// Extents below 0 lie outside the counts' contract; they hold nothing rather than a negative
// count of the loops' arithmetic.
TEST(CountReference, ExtentsBelowZeroHoldNothing) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(engine::countAtLevel(level, -500, 2388, 12014, 685, 548, 489, false), 0);
        EXPECT_EQ(engine::countAtLevel(level, 2337, 2388, -1, 685, 548, 489, true), 0);
    }
    EXPECT_EQ(engine::countTwoCut3D(2337, -2388, 12014, 489, 548, 685), 0);
    EXPECT_EQ(engine::countOneCut2D(-2337, 12014, 548, 685), 0);
}

}  // namespace
