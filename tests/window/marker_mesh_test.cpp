// The helpers of the orientation-mark meshes.
#include <gtest/gtest.h>

#include "tests/window/frmcb3_access.h"
#include "toolkit/mesh.h"
#include "window/marker_mesh.h"

namespace {

TEST(MarkerMesh, TexCoordsHaveOneTriangleForEveryStartedGroupOfThreeVertices) {
    struct Case {
        std::uint32_t count;
        const char* text;
    };
    // One triangle per started group of three: 4 vertices give 2 triangles, 6 give 2 as well, 0
    // gives an empty text.
    const Case cases[] = {
        {0, ""},
        {1, "0 0, 1 0, 0.5 1"},
        {3, "0 0, 1 0, 0.5 1"},
        {4, "0 0, 1 0, 0.5 1, 0 0, 1 0, 0.5 1"},
        {6, "0 0, 1 0, 0.5 1, 0 0, 1 0, 0.5 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(formatTexCoords(c.count), QString::fromLatin1(c.text));
    }
}

TEST(MarkerMesh, TakeSubStringCountsFromOneAndStaysInsideTheText) {
    struct Case {
        const char* name;
        qsizetype index;
        qsizetype count;
        const char* result;
    };
    const QString text = QStringLiteral("1 2, ");
    // The index counts from one; below one it starts at the first character, and past the end it
    // gives empty. A count reaching beyond the end stops at the end, and a count of zero or below
    // gives empty: index 4 with count 10 gives ", ".
    const Case cases[] = {
        {"cuts the trailing separator", 1, text.size() - 2, "1 2"},
        {"whole text", 1, 5, "1 2, "},
        {"from the middle", 3, 2, "2,"},
        {"count beyond the end", 4, 10, ", "},
        {"last character", 5, 1, " "},
        {"index beyond the text", 6, 1, ""},
        {"zero count", 1, 0, ""},
        {"negative count of an empty text's cut", 1, -2, ""},
        {"index below one counts from the start", 0, 3, "1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(takeSubString(text, c.index, c.count), QString::fromLatin1(c.result));
    }
}

TEST(MarkerMesh, UnitShapeUsesItsVerticesUnscaledAndDrawsBothSides) {
    TMesh mesh;
    mesh.Width = 4;
    mesh.Depth = 0.5f;
    // The unit shape resets the sizes set before it to 1, so the vertices are used as written, and
    // it draws both sides.
    setupUnitShape(&mesh);
    EXPECT_EQ(mesh.WrapMode, TMeshWrapMode::Original);
    EXPECT_EQ(mesh.Width, 1);
    EXPECT_EQ(mesh.Height, 1);
    EXPECT_EQ(mesh.Depth, 1);
    EXPECT_TRUE(mesh.TwoSide);
}

}  // namespace
