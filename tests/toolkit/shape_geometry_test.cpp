/*
 * Tests the float arrays built for unit shapes, placed copies and meshes. Each vertex spans
 * kFloatsPerVertex floats, read as a position at offsets 0 to 2, a normal at 3 to 5 and two more
 * values at 6 and 7; the second vertex of a triangle is read at t + 8. Triangle lists group three
 * vertices per triangle, and placedCopies takes ModelMatrix values that modelOf fills from a
 * QMatrix4x4.
 */
#include "toolkit/shape_geometry.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <gtest/gtest.h>

#include "toolkit/mesh.h"

namespace {

ModelMatrix modelOf(const QMatrix4x4& matrix) {
    ModelMatrix model;
    // constData gives the 16 values column by column, the order placedCopies reads.
    std::copy_n(matrix.constData(), 16, model.begin());
    return model;
}

TEST(ShapeGeometry, UnitShapesSpanTheUnitBox) {
    for (const std::vector<float>& shape :
         {unitCubeTriangles(), unitConeTriangles(), unitCubeEdges()}) {
        ASSERT_EQ(shape.size() % kFloatsPerVertex, 0u);
        // Starting both bounds at 0 means a shape must reach past the origin on each side to pass.
        float low = 0;
        float high = 0;
        for (std::size_t i = 0; i < shape.size(); i += kFloatsPerVertex) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                low = std::min(low, shape[i + axis]);
                high = std::max(high, shape[i + axis]);
            }
        }
        EXPECT_FLOAT_EQ(low, -0.5f);
        EXPECT_FLOAT_EQ(high, 0.5f);
    }
}

// The renderer culls the inner sides of closed shapes: every triangle must run counter-clockwise
// seen from outside, the side its normals point to.
TEST(ShapeGeometry, ClosedShapesWindCounterClockwiseFromOutside) {
    for (const std::vector<float>& shape : {unitCubeTriangles(), unitConeTriangles()}) {
        const std::size_t stride = 3 * kFloatsPerVertex;
        for (std::size_t t = 0; t + stride <= shape.size(); t += stride) {
            const QVector3D a(shape[t], shape[t + 1], shape[t + 2]);
            const QVector3D b(shape[t + 8], shape[t + 9], shape[t + 10]);
            const QVector3D c(shape[t + 16], shape[t + 17], shape[t + 18]);
            const QVector3D normal(shape[t + 3], shape[t + 4], shape[t + 5]);
            // The cross product of two edges points to the side from which the triangle runs
            // counter-clockwise, so a positive dot with the stored normal means the winding
            // matches the normal.
            EXPECT_GT(QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), normal), 0)
                << "triangle " << t / stride;
        }
    }
}

TEST(ShapeGeometry, TheConesApexIsAtMinusY) {
    const std::vector<float> cone = unitConeTriangles();
    float apex_y = 1;
    for (std::size_t i = 0; i < cone.size(); i += kFloatsPerVertex) {
        // Only vertices on the Y axis, x and z both 0, are considered, and the lowest is taken;
        // the start value 1 lies above any vertex of the unit box.
        if (cone[i] == 0 && cone[i + 2] == 0) apex_y = std::min(apex_y, cone[i + 1]);
    }
    EXPECT_FLOAT_EQ(apex_y, -0.5f);
}

TEST(ShapeGeometry, PlacedCopiesMoveScaleAndKeepNormalsUpright) {
    // One vertex on a slanted face: normal (1, 1, 0) / sqrt 2.
    const float r = 1 / std::sqrt(2.0f);
    const std::vector<float> unit{0.5f, 0.5f, 0, r, r, 0, 0.25f, 1};
    QMatrix4x4 stretched;
    stretched.translate(10, 0, 0);
    stretched.scale(4, 1, 1);

    // A value-initialised ModelMatrix is all zeros, so the first copy is placed by a zero matrix.
    const std::vector<float> placed = placedCopies(unit, {ModelMatrix(), modelOf(stretched)});

    ASSERT_EQ(placed.size(), 2u * kFloatsPerVertex);
    // A zero model collapses the copy but leaves no NaN behind.
    for (std::size_t i = 0; i < kFloatsPerVertex; ++i) EXPECT_FALSE(std::isnan(placed[i]));
    const float* copy = &placed[kFloatsPerVertex];
    // Worked: x 0.5 scaled by 4 is 2, plus the move of 10 gives 12; y 0.5 is left alone.
    EXPECT_FLOAT_EQ(copy[0], 12);
    EXPECT_FLOAT_EQ(copy[1], 0.5f);
    // Stretching along X flattens the face, so its normal turns toward +Y: (1/4, 1) normalised.
    const float length = std::sqrt(1 + 1 / 16.0f);
    EXPECT_FLOAT_EQ(copy[3], 0.25f / length);
    EXPECT_FLOAT_EQ(copy[4], 1 / length);
    // The last two floats of a vertex pass through the placement unchanged.
    EXPECT_FLOAT_EQ(copy[6], 0.25f);
    EXPECT_FLOAT_EQ(copy[7], 1);
}

TEST(ShapeGeometry, MeshArraysSkipTrianglesOfMissingVertices) {
    TMeshData data;
    data.Points = "0 0 0, 1 0 0, 0 1 0, 1 1 0";
    data.Normals = "0 0 -1, 0 0 -1";
    data.TriangleIndices = "0 1 2, 1 3 4, 3 2 1, 0 1";

    const MeshArrays arrays = meshArrays(data);

    // Worked: 0 1 2 and 3 2 1 are kept; 1 3 4 names point 4 of only four points and is dropped; 0
    // 1 is an incomplete triangle and is dropped too.
    EXPECT_EQ(arrays.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 2, 1}));
    ASSERT_EQ(arrays.vertices.size(), 4u * kFloatsPerVertex);
    // Vertex 1 takes the second normal, (0, 0, -1).
    EXPECT_FLOAT_EQ(arrays.vertices[kFloatsPerVertex + 5], -1);
    // The third vertex has no normal: zero, for the shader to replace.
    EXPECT_FLOAT_EQ(arrays.vertices[2 * kFloatsPerVertex + 5], 0);
    // Vertex 3 keeps its position, x = 1, though it has no normal.
    EXPECT_FLOAT_EQ(arrays.vertices[3 * kFloatsPerVertex + 0], 1);
}

}  // namespace
