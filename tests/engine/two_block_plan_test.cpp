/*
 * Checks buildTwoBlockPlan on worked spaces. Each case gives the carton sides, the upright flag
 * and the space extents from the origin, and lists the blocks the plan must hold, in order, as
 * carton counts per axis with the box each fills. Every plan is also checked with planIsSound
 * against its space. A last test shows that the blocks follow a space that does not start at the
 * origin.
 */
#include "engine/two_block_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "plan_checks.h"
#include "table_task.h"

namespace {

using engine::Nt;
using engine::St;
using engine_test::BlockRow;

// Blocks in plan order; an empty list means that no carton fits.
struct TwoBlockCase {
    const char* name;
    std::int16_t length, width, height;
    bool upright;
    std::int16_t dx, dy, dz;
    std::vector<BlockRow> blocks;
};

TEST(BuildTwoBlockPlan, WorkedExamples) {
    // In the default upright case, Nt(1, 4, 21) fills 685 x 4 x 489 = 1956 x 21 x 548 = 11508 and
    // ends at the x-high face, 2337 - 685 = 1652. Nt(3, 4, 17) fills 3 x 548 = 1644 by 1956 by 17
    // x 685 = 11645.
    const TwoBlockCase cases[] = {
        {"space lower than the carton", 300, 400, 500, true, 1000, 100, 1000, {}},
        {"one grid as good as two blocks", 300, 400, 500, true, 600, 500, 800,
         {{Nt(2, 1, 2), St(0, 0, 0, 600, 500, 800)}}},
        {"upright x family first, layer slab at the x-high face", 300, 400, 500, true, 1000, 500, 1000,
         {{Nt(1, 1, 3), St(600, 0, 0, 1000, 500, 900)}, {Nt(2, 1, 2), St(0, 0, 0, 600, 500, 800)}}},
        {"upright z family, layer slab at the z-low face", 200, 300, 500, true, 400, 500, 500,
         {{Nt(2, 1, 1), St(0, 0, 0, 400, 500, 300)}, {Nt(1, 1, 1), St(0, 0, 300, 300, 500, 500)}}},
        {"x-longest with the longest side across x", 200, 300, 500, false, 700, 300, 600,
         {{Nt(1, 1, 3), St(200, 0, 0, 700, 300, 600)}, {Nt(1, 1, 1), St(0, 0, 0, 200, 300, 500)}}},
        {"residual block beyond the target", 200, 300, 500, false, 800, 400, 1100,
         {{Nt(1, 2, 3), St(300, 0, 0, 800, 400, 900)},
          {Nt(1, 1, 1), St(300, 0, 900, 800, 300, 1100)},
          {Nt(1, 2, 2), St(0, 0, 0, 300, 400, 1000)}}},
        {"y split, equal counts, the lower centre of gravity", 200, 300, 500, false, 300, 700, 600,
         {{Nt(1, 1, 3), St(0, 0, 0, 300, 500, 600)}, {Nt(1, 1, 1), St(0, 500, 0, 300, 700, 500)}}},
        {"y split whose second floor plan stays below its slab", 200, 300, 700, false, 200, 1100, 900,
         {{Nt(1, 1, 3), St(0, 0, 0, 200, 700, 900)}, {Nt(1, 1, 1), St(0, 700, 0, 200, 1000, 700)}}},
        {"y split with four blocks, the residuals reaching over the floor grid", 150, 250, 400, false,
         1450, 700, 600,
         {{Nt(5, 1, 4), St(0, 0, 0, 1250, 400, 600)},
          {Nt(1, 1, 2), St(1250, 0, 0, 1400, 400, 500)},
          {Nt(3, 1, 4), St(0, 400, 0, 1200, 650, 600)},
          {Nt(1, 2, 1), St(1200, 400, 0, 1450, 700, 400)}}},
        {"default space, upright", 685, 548, 489, true, 2337, 2388, 12014,
         {{Nt(1, 4, 21), St(1652, 0, 0, 2337, 1956, 11508)},
          {Nt(3, 4, 17), St(0, 0, 0, 1644, 1956, 11645)}}},
        {"default space, not upright: y-longest at k = 2", 685, 548, 489, false, 2337, 2388, 12014,
         {{Nt(4, 2, 24), St(0, 0, 0, 2192, 1370, 11736)},
          {Nt(4, 2, 17), St(0, 1370, 0, 2192, 2348, 11645)}}},
    };
    for (const TwoBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::T task = engine_test::tableTask(c.length, c.width, c.height, c.upright);
        const St space(0, 0, 0, c.dx, c.dy, c.dz);
        const engine::Plan plan = engine::buildTwoBlockPlan(space, &task);
        engine_test::expectBlocks(plan, c.blocks);
        // The same plan must both match the listed blocks and pass planIsSound for the same space.
        EXPECT_TRUE(engine_test::planIsSound(plan, space));
    }
}

TEST(BuildTwoBlockPlan, KeepsTheSpaceOffset) {
    // The same split as in the x-longest example, in a space that does not start at the origin.
    engine::T task = engine_test::tableTask(200, 300, 500, false);
    // This is the 700 x 300 x 600 space of the x-longest example shifted by 100, 50, 1000. Each
    // expected box is the earlier box plus that offset.
    const St space(100, 50, 1000, 800, 350, 1600);
    engine_test::expectBlocks(engine::buildTwoBlockPlan(space, &task),
                              {{Nt(1, 1, 3), St(300, 50, 1000, 800, 350, 1600)},
                               {Nt(1, 1, 1), St(100, 50, 1000, 300, 350, 1500)}});
}

}  // namespace
