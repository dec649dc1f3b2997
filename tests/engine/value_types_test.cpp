/*
 * Pins down the 16-bit arithmetic of Pt, Nt and St. Point sums, block extents and box differences
 * keep the low 16 bits and wrap, while counts, volumes and centres are taken in wider types. It
 * also checks slabs cut at a face code, placement at a box corner, and, in builds with assertions,
 * that broken preconditions abort.
 */
#include "engine/value_types.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/axis.h"
#include "tests/engine/value_printers.h"

namespace {

using engine::Nt;
using engine::Pt;
using engine::St;

TEST(Pt, Arithmetic) {
    struct PtCase {
        const char* name;
        Pt result;
        Pt expected;
    };
    // 30000 + 10000 = 40000 wraps to 40000 - 65536 = -25536. 2 x 65535 keeps the low bits of -2.
    // Since 65535 acts as -1, -32768 x 65535 comes back as -32768.
    const PtCase cases[] = {
        {"sum", Pt(1, -2, 3) + Pt(10, 20, 30), Pt(11, 18, 33)},
        {"sum past 32767 wraps", Pt(30000, 0, 0) + Pt(10000, 0, 0), Pt(-25536, 0, 0)},
        {"extent of a block", Pt(548, 489, 685) * Nt(4, 4, 17), Pt(2192, 1956, 11645)},
        {"block extent past 32767 keeps the low 16 bits", Pt(1000, 2, 3) * Nt(40, 65535, 0), Pt(-25536, -2, 0)},
        {"the widest product", Pt(-32768, 32767, 1) * Nt(65535, 65535, 65535), Pt(-32768, -32767, -1)},
    };
    for (const PtCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(Pt, DivisionCountsWholeExtents) {
    struct DivisionCase {
        const char* name;
        Pt region;
        Pt carton;
        Nt expected;
    };
    // The quotient is stored as unsigned 16-bit counts, so -32768 / -1 = 32768 fits in an Nt.
    const DivisionCase cases[] = {
        {"default space by a carton", Pt(2337, 2388, 12014), Pt(548, 489, 685), Nt(4, 4, 17)},
        // -7 / 2 truncates to -3, whose low 16 bits are 65533.
        {"truncates toward zero", Pt(-7, 7, 0), Pt(2, -2, 5), Nt(65533, 65533, 0)},
        {"quotient past 32767", Pt(-32768, 32767, 1), Pt(-1, 1, 1), Nt(32768, 32767, 1)},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.region / c.carton, c.expected);
    }
}

TEST(Nt, CountsAre32Bit) {
    const Nt n(2, 3, 5);
    // The counts are 32-bit products: all three sides, then the three face pairs, 2 x 3, 3 x 5 and
    // 5 x 2. 65535 x 65535 = 4,294,836,225 stays below 2^32.
    EXPECT_EQ(n.count(), 30u);
    EXPECT_EQ(n.countXY(), 6u);
    EXPECT_EQ(n.countYZ(), 15u);
    EXPECT_EQ(n.countZX(), 10u);
    const Nt wide(65535, 65535, 1);
    EXPECT_EQ(wide.count(), 4'294'836'225u);
    EXPECT_EQ(wide.countXY(), 4'294'836'225u);
}

TEST(St, Extents) {
    const St box(-20000, 1, 2, 20000, 11, 102);
    // 20000 - (-20000) = 40000, which wraps to -25536.
    EXPECT_EQ(box.dx(), -25536) << "a 16-bit difference wraps";
    EXPECT_EQ(box.dy(), 10);
    EXPECT_EQ(box.dz(), 100);
    EXPECT_EQ(box.size(), Pt(-25536, 10, 100));
}

TEST(St, Volume) {
    struct VolumeCase {
        const char* name;
        St box;
        std::int64_t expected;
    };
    // The differences are taken exactly, so 60000 on each side, too wide for 16 bits, still gives
    // 60000 cubed.
    const VolumeCase cases[] = {
        {"default space, above 2^32", St(0, 0, 0, 2337, 2388, 12014), 67'047'202'584},
        {"differences taken exactly", St(-30000, -30000, -30000, 30000, 30000, 30000), 216'000'000'000'000},
        {"an empty slab", St(0, 0, 0, 10, 0, 100), 0},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box.volume(), c.expected);
    }
}

TEST(St, Centre) {
    struct CentreCase {
        const char* name;
        St box;
        Pt expected;
    };
    // (-3 + 0) / 2 truncates to -1. The sum 30000 + 32000 = 62000 is taken exactly before it is
    // halved to 31000.
    const CentreCase cases[] = {
        {"odd sums truncate toward zero", St(-3, 0, 1, 0, 5, 2), Pt(-1, 2, 1)},
        {"sums taken exactly", St(30000, -32768, 0, 32000, -32768, 0), Pt(31000, -32768, 0)},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box.centre(), c.expected);
    }
}

TEST(St, Corner) {
    const St box(1, 2, 3, 4, 5, 6);
    // Each flag picks the high bound on its axis: true, false, true gives x1, y0, z1.
    EXPECT_EQ(box.corner(true, false, true), Pt(4, 2, 6));
    EXPECT_EQ(box.corner(false, true, false), Pt(1, 5, 3));
}

TEST(St, Slab) {
    const St box(0, 0, 0, 10, 10, 100);
    struct SlabCase {
        const char* name;
        engine::FaceCode face;
        std::int16_t thickness;
        St expected;
    };
    // Face codes 0 to 5 are the z-low, z-high, x-low, x-high, floor (y-low) and top (y-high)
    // faces. Codes outside 0 to 5 give a default St. A slab thicker than the box starts below x0,
    // at 10 - 25 = -15.
    const SlabCase cases[] = {
        {"z-low", 0, 30, St(0, 0, 0, 10, 10, 30)},
        {"z-high", 1, 30, St(0, 0, 70, 10, 10, 100)},
        {"x-low", 2, 4, St(0, 0, 0, 4, 10, 100)},
        {"x-high", 3, 4, St(6, 0, 0, 10, 10, 100)},
        {"floor, thickness 0", 4, 0, St(0, 0, 0, 10, 0, 100)},
        {"top", 5, 3, St(0, 7, 0, 10, 10, 100)},
        {"thicker than the box", 3, 25, St(-15, 0, 0, 10, 10, 100)},
        {"code 6", 6, 5, St()},
        {"code -1", -1, 5, St()},
    };
    for (const SlabCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.slab(c.face, c.thickness), c.expected);
    }
    // 30000 + 10000 overflows 16 bits and becomes -25536.
    EXPECT_EQ(St(0, 0, 30000, 0, 0, 32000).slab(0, 10000), St(0, 0, 30000, 0, 0, -25536))
        << "a 16-bit sum wraps";
}

TEST(St, PlaceAtCorner) {
    const St box(0, 0, 0, 100, 100, 100);
    const Pt size(30, 40, 50);
    // The Qt flags pick the high side on each axis: true on x puts the 30-wide box at 70 to 100.
    EXPECT_EQ(box.placeAtCorner(engine::Qt(true, false, false), size), St(70, 0, 0, 100, 40, 50));
    EXPECT_EQ(box.placeAtCorner(engine::Qt(false, true, true), size), St(0, 60, 50, 30, 100, 100));
    EXPECT_EQ(box.placeAtCorner(engine::Qt(false, false, false), Pt(200, 0, 0)), St(0, 0, 0, 200, 0, 0))
        << "not clamped to the box";
}

#ifndef NDEBUG
// A wrong caller must stop at once in a build with assertions, not divide by zero or read
// another axis's fields.
TEST(ValueTypesDeathTest, BrokenPreconditionsStop) {
    // The divisor's y is zero, face 6 is outside 0 to 5, and -1 is not a face.
    EXPECT_DEATH(Pt(10, 10, 10) / Pt(5, 0, 5), "");
    EXPECT_DEATH(engine::axisOfFace(6), "");
    EXPECT_DEATH(engine::faceCoordinate(St(), -1), "");
}
#endif

}  // namespace
