/*
 * TMeshData keeps each part of a mesh as text and reads it into numbers: floats for points,
 * normals and texture coordinates, and unsigned integers for triangle indices. Spaces and commas
 * separate the numbers. A text that cannot be read entirely gives no values, but it keeps its
 * text. Each assignment also raises a revision number.
 */
#include "toolkit/mesh.h"

#include <gtest/gtest.h>

#include "toolkit/number_text.h"

namespace {

TEST(MeshText, ReadsNumbersSeparatedBySpacesAndCommas) {
    TMeshData data;
    data.Normals = "0.0 0.0 1, 0.0 0.0 1, 0.0 0.0 1";
    data.Points =
        "-57.3299980163574 7.04999971389771 4.82999992370605, "
        "-54.5900001525879 11.9299993515015 4.82999992370605,"
        "-60.0699996948242 11.9299993515015 4.82999992370605";
    data.TexCoordinates = "0 0, 1 0, 0.5 1";
    data.TriangleIndices = "0 1 2";

    EXPECT_EQ(data.Normals.values(), (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
    // Nine coordinates make three points, so vertexCount is 3.
    ASSERT_EQ(data.vertexCount(), 3u);
    EXPECT_FLOAT_EQ(data.Points.values()[0], -57.3299980163574f);
    // Index 4 is the second point's y coordinate.
    EXPECT_FLOAT_EQ(data.Points.values()[4], 11.9299993515015f);
    EXPECT_EQ(data.TexCoordinates.values(), (std::vector<float>{0, 0, 1, 0, 0.5f, 1}));
    EXPECT_EQ(data.TriangleIndices.values(), (std::vector<std::uint32_t>{0, 1, 2}));
    // text() gives back the assigned text exactly as written.
    EXPECT_EQ(data.TriangleIndices.text(), "0 1 2");
}

TEST(MeshText, EmptyAndMalformedTextsGiveNoValues) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"separators only", " , ,  "},
        {"a word spoils the whole text", "1 2 x"},
        {"infinity is no coordinate", "1 inf 2"},
        {"out of range", "1e39"},
        {"a plus sign", "+1"},
        {"a letter beyond ASCII stays as it was", "1 2 \u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshText<float> points;
        // One bad number empties the values of the whole text, not just the numbers after it.
        points = c.text;
        EXPECT_TRUE(points.values().empty());
        EXPECT_EQ(points.text(), c.text);
    }
    MeshText<std::uint32_t> indices;
    // The unsigned index type refuses a negative number.
    indices = "0 1 -2";
    EXPECT_TRUE(indices.values().empty());
}

// Both meshes receive the same text, yet their revisions differ, and assigning an equal text again
// still raises the revision.
TEST(MeshText, EveryAssignmentGetsANewRevision) {
    TMeshData first;
    TMeshData second;
    first.Points = "1 2 3";
    second.Points = "1 2 3";
    const std::uint64_t before = first.revision();
    first.Points = "1 2 3";
    EXPECT_NE(first.revision(), second.revision());
    EXPECT_GT(first.revision(), before);
}

// The largest marker face: 21888 triangles whose indices run from 0 to 65663.
TEST(MeshText, AMeshOf65664Vertices) {
    constexpr std::uint32_t kVertices = 65664;
    QString points;
    QString indices;
    // Each point is written "x 0.5 -1, " with x given by FloatToStr. The chops remove the final ",
    // " and the final space.
    for (std::uint32_t i = 0; i < kVertices; ++i) {
        points += FloatToStr(static_cast<float>(i) * 0.01f) + " 0.5 -1, ";
        indices += IntToStr(i) + " ";
    }
    points.chop(2);
    indices.chop(1);
    TMeshData data;
    data.Points = points;
    data.TriangleIndices = indices;

    ASSERT_EQ(data.vertexCount(), kVertices);
    // The largest index, 65663, is above 65535, so the indices do not fit in 16 bits.
    ASSERT_EQ(data.TriangleIndices.values().size(), kVertices);
    EXPECT_EQ(data.TriangleIndices.values().back(), kVertices - 1);
    // The last x is the same float product written by FloatToStr, so its text must read back to
    // the very same single.
    EXPECT_FLOAT_EQ(data.Points.values()[3 * (kVertices - 1)], (kVertices - 1) * 0.01f);
    EXPECT_FLOAT_EQ(data.Points.values().back(), -1.0f);
}

}  // namespace
