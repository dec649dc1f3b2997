// The orientation marks of the drawn blocks: four meshes per block, filled through the texts
// of their mesh data.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/engine/table_task.h"
#include "tests/window/scene_fixture.h"

namespace {

const QString kXHighNormal = QStringLiteral("0.0 0.0 1");
const QString kXLowNormal = QStringLiteral("0.0 0.0 -1");
const QString kYHighNormal = QStringLiteral("0.0 1 0.0");
const QString kYLowNormal = QStringLiteral("0.0 -1 0.0");
const QString kZHighNormal = QStringLiteral("1 0.0 0.0");
const QString kZLowNormal = QStringLiteral("-1 0.0 0.0");

// The texts of a mesh of `triangles` triangles of one face, apart from its points.
struct ExpectedFace {
    QString normal;
    int triangles;
};

QString repeated(const QString& item, int times) {
    QStringList items;
    for (int i = 0; i < times; ++i) items << item;
    return items.join(QStringLiteral(", "));
}

QString indicesUpTo(int vertices) {
    QStringList items;
    for (int i = 0; i < vertices; ++i) items << QString::number(i);
    return items.join(QLatin1Char(' '));
}

void expectFaceTexts(const TMesh& mesh, const ExpectedFace& face) {
    EXPECT_EQ(mesh.Data.Normals.text(), repeated(face.normal, 3 * face.triangles));
    EXPECT_EQ(mesh.Data.TexCoordinates.text(), repeated(QStringLiteral("0 0, 1 0, 0.5 1"), face.triangles));
    EXPECT_EQ(mesh.Data.TriangleIndices.text(), indicesUpTo(3 * face.triangles));
    EXPECT_EQ(mesh.Data.vertexCount(), std::size_t(3 * face.triangles));
}

// The vertex texts of a Points text, each "X Y Z".
QStringList vertexTexts(const TMesh& mesh) { return mesh.Data.Points.text().split(QStringLiteral(", ")); }

class MarkerTest : public SceneTest {
protected:
    // Draws a plan of one block of the task, by default a 685 x 548 x 489 carton in a
    // 12014 x 2337 x 2388 space; returns the block's marks.
    std::array<const TMesh*, 4> drawBlock(engine::Nt counts, engine::St region, int orientation) {
        show({engine::Bt(counts, region, &task, orientation)});
        return firstMarks();
    }
    // The first block's marks: green high, white high, green low, white low.
    std::array<const TMesh*, 4> firstMarks() const {
        return {objects().markerMeshes1.at(0), objects().markerMeshes3.at(0), objects().markerMeshes2.at(0),
                objects().markerMeshes4.at(0)};
    }
};

TEST_F(MarkerTest, OneStandingCartonHasOneTriangleOnEachVerticalFace) {
    ASSERT_EQ(carton(0), engine::Pt(685, 489, 548));
    const auto [green_high, white_high, green_low, white_low] =
        drawBlock(engine::Nt(1, 1, 1), engine::St(0, 0, 0, 685, 489, 548), 0);

    // The white marks lie on the x faces (width x height sides), the green on the z faces.
    expectFaceTexts(*white_high, {kXHighNormal, 1});
    expectFaceTexts(*white_low, {kXLowNormal, 1});
    expectFaceTexts(*green_high, {kZHighNormal, 1});
    expectFaceTexts(*green_low, {kZLowNormal, 1});
    EXPECT_EQ(white_high->Data.Points.text(),
              QStringLiteral("-57.3299980163574 7.04999971389771 4.82999992370605, "
                             "-54.5900001525879 11.9299993515015 4.82999992370605, "
                             "-60.0699996948242 11.9299993515015 4.82999992370605"));
    // The low face takes the vertices in the order P1, P3, P2.
    EXPECT_EQ(white_low->Data.Points.text(),
              QStringLiteral("-57.3299980163574 7.04999971389771 11.6899995803833, "
                             "-60.0699996948242 11.9299993515015 11.6899995803833, "
                             "-54.5900001525879 11.9299993515015 11.6899995803833"));
    // On the z faces the apex lies above the middle of the cell, 342 mm in: the third point
    // written on the high face, the second on the low face.
    const struct {
        const TMesh* mesh;
        const char* x;
        std::array<std::array<float, 2>, 3> yz;
    } z_faces[] = {
        {green_high, "-54.5849990844727", {{{11.93f, 11.685f}, {11.93f, 4.835f}, {7.05f, 8.265f}}}},
        {green_low, "-60.0750007629395", {{{11.93f, 11.685f}, {7.05f, 8.265f}, {11.93f, 4.835f}}}},
    };
    for (const auto& face : z_faces) {
        const QStringList vertices = vertexTexts(*face.mesh);
        const std::vector<float>& p = face.mesh->Data.Points.values();
        ASSERT_EQ(vertices.size(), 3);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(vertices[int(i)].section(QLatin1Char(' '), 0, 0), QString::fromLatin1(face.x));
            EXPECT_FLOAT_EQ(p[3 * i + 1], face.yz[i][0]);
            EXPECT_FLOAT_EQ(p[3 * i + 2], face.yz[i][1]);
        }
    }

    const std::array<const TMesh*, 4> all{green_high, white_high, green_low, white_low};
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        const TMesh& mesh = *all[i];
        EXPECT_EQ(mesh.Owner(), &outline);
        EXPECT_EQ(mesh.Parent(), &outline);
        EXPECT_EQ(mesh.WrapMode, TMeshWrapMode::Original);
        EXPECT_TRUE(mesh.TwoSide);
        EXPECT_EQ(mesh.Position, TPosition3D());
        EXPECT_EQ(mesh.Width * mesh.Height * mesh.Depth, 1);
        EXPECT_EQ(mesh.MaterialSource.get(), i % 2 == 0 ? &green : &white);
    }
}

TEST_F(MarkerTest, TwoCartonsAlongTheLengthGiveTheXFacesTwoTriangles) {
    const auto [green_high, white_high, green_low, white_low] =
        drawBlock(engine::Nt(1, 1, 2), engine::St(0, 0, 0, 685, 489, 1096), 0);
    expectFaceTexts(*white_high, {kXHighNormal, 2});
    expectFaceTexts(*white_low, {kXLowNormal, 2});
    expectFaceTexts(*green_high, {kZHighNormal, 1});
    expectFaceTexts(*green_low, {kZLowNormal, 1});
    // The second cell starts one carton length further: its apex is 548 + 274 mm along z.
    EXPECT_EQ(vertexTexts(*white_high).at(3).section(QLatin1Char(' '), 0, 0),
              QStringLiteral("-51.8499984741211"));
}

// The coordinate of a triangle's apex minus that of its base, along one scene axis: the base's
// two points share that coordinate.
float apexOffset(const std::vector<float>& points, std::size_t triangle, int axis) {
    const auto at = [&](int k) { return points[(3 * triangle + k) * 3 + axis]; };
    if (at(1) == at(2)) return at(0) - at(1);
    if (at(0) == at(2)) return at(1) - at(0);
    return at(2) - at(0);
}

TEST_F(MarkerTest, EachOrientationMarksTheFacesAlongTheCartonHeightWithArrowsToItsTop) {
    enum SceneAxis { kX = 0, kY = 1, kZ = 2 };
    struct Case {
        int orientation;
        QString green_high_normal;
        QString white_high_normal;
        SceneAxis up_axis;  // the scene axis of the cartons' height
        float up_sign;      // the way up the cartons point along it
    };
    // Plan +y is scene -Y, plan -z is scene -X, plan -x is scene +Z.
    const Case cases[] = {
        {0, kZHighNormal, kXHighNormal, kY, -1}, {1, kXHighNormal, kZHighNormal, kY, -1},
        {2, kYHighNormal, kXHighNormal, kX, -1}, {3, kYHighNormal, kZHighNormal, kZ, 1},
        {4, kXHighNormal, kYHighNormal, kX, -1}, {5, kZHighNormal, kYHighNormal, kZ, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const engine::Pt e = carton(c.orientation);
        const engine::St region(0, 0, 0, 2 * e.x, 2 * e.y, 2 * e.z);
        const auto meshes = drawBlock(engine::Nt(2, 2, 2), region, c.orientation);
        EXPECT_EQ(meshes[0]->Data.Normals.text().left(c.green_high_normal.size()), c.green_high_normal);
        EXPECT_EQ(meshes[1]->Data.Normals.text().left(c.white_high_normal.size()), c.white_high_normal);
        for (const TMesh* mesh : meshes) {
            const std::vector<float>& points = mesh->Data.Points.values();
            ASSERT_EQ(points.size(), 4u * 9);
            for (std::size_t t = 0; t < 4; ++t) {
                EXPECT_GT(apexOffset(points, t, c.up_axis) * c.up_sign, 0) << t;
            }
        }
    }
}

TEST_F(MarkerTest, LyingCartonsPointTowardTheLengthStart) {
    ASSERT_EQ(carton(2), engine::Pt(685, 548, 489));
    const auto [green_high, white_high, green_low, white_low] =
        drawBlock(engine::Nt(1, 1, 1), engine::St(0, 0, 0, 685, 548, 489), 2);
    expectFaceTexts(*green_high, {kYHighNormal, 1});
    expectFaceTexts(*white_high, {kXHighNormal, 1});
    // The apex at the cell's z start, the base 1 mm inside its z end (z = 488).
    for (const TMesh* mesh : {green_high, white_high, green_low, white_low}) {
        const QStringList vertices = vertexTexts(*mesh);
        ASSERT_EQ(vertices.size(), 3);
        EXPECT_EQ(vertices[0].section(QLatin1Char(' '), 0, 0), QStringLiteral("-60.0699996948242"));
        EXPECT_EQ(vertices[1].section(QLatin1Char(' '), 0, 0), QStringLiteral("-55.189998626709"));
        EXPECT_EQ(vertices[2].section(QLatin1Char(' '), 0, 0), QStringLiteral("-55.189998626709"));
    }
}

TEST_F(MarkerTest, FaceWithoutCellsLeavesItsMeshEmptyButPresent) {
    const auto [green_high, white_high, green_low, white_low] =
        drawBlock(engine::Nt(0, 1, 1), engine::St(0, 0, 0, 0, 489, 548), 0);
    for (const TMesh* mesh : {green_high, green_low}) {
        EXPECT_EQ(mesh->Data.Normals.text(), QString());
        EXPECT_EQ(mesh->Data.Points.text(), QString());
        EXPECT_EQ(mesh->Data.TexCoordinates.text(), QString());
        EXPECT_EQ(mesh->Data.TriangleIndices.text(), QString());
        EXPECT_EQ(mesh->Parent(), &outline);
        EXPECT_EQ(mesh->MaterialSource.get(), &green);
    }
    expectFaceTexts(*white_high, {kXHighNormal, 1});
    expectFaceTexts(*white_low, {kXLowNormal, 1});
}

TEST(SceneMapping, MarksLieHalfAMillimetreOutsideTheirFace) {
    const SceneMapping mapping(engine::Pt(2337, 2388, 12014), 0.01f);
    const engine::Pt p(100, 200, 300);
    const float x = (600 - 12014) * 0.005f;
    const float y = (2388 - 400) * 0.005f;
    const float z = (2337 - 200) * 0.005f;
    const float d = 0.005f;
    struct Case {
        engine::FaceCode face;
        float x, y, z;
    };
    const Case cases[] = {
        {0, x - d, y, z}, {1, x + d, y, z}, {2, x, y, z + d},
        {3, x, y, z - d}, {4, x, y + d, z}, {5, x, y - d, z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_FLOAT_EQ(mapping.scenePointX(p, c.face), c.x);
        EXPECT_FLOAT_EQ(mapping.scenePointY(p, c.face), c.y);
        EXPECT_FLOAT_EQ(mapping.scenePointZ(p, c.face), c.z);
    }
    EXPECT_EQ(mapping.formatVertex(engine::Pt(0, 1, 488), 2),
              QStringLiteral("-55.189998626709 11.9299993515015 11.6899995803833, "));
}

// Vertices are written as formatVertex writes them, also where a block's counts reach beyond
// its region: the second cell along x lies outside the block.
TEST_F(MarkerTest, EveryVertexReadsAsFormatVertexWritesIt) {
    const engine::Pt e = carton(0);
    const auto marks = drawBlock(engine::Nt(2, 1, 1), engine::St(0, 0, 0, e.x, e.y, e.z), 0);
    QString expected;
    for (std::int16_t k = 0; k < 2; ++k) {
        const engine::Pt origin(static_cast<std::int16_t>(k * e.x), 0, e.z);
        for (const engine::Pt corner : {engine::Pt(0, 1, 0), engine::Pt(e.x, 1, 0), engine::Pt(e.x / 2, e.y, 0)}) {
            expected += mapping.formatVertex(origin + corner, 1);
        }
    }
    expected.chop(2);
    EXPECT_EQ(marks[0]->Data.Points.text(), expected);
}

// A 50 mm cube carton in a space 50 mm wide, 3200 mm high and 17100 mm long.
TEST_F(MarkerTest, FaceOf21888CellsIsOneMeshWithUnbrokenIndices) {
    engine::T cube_carton = engine_test::tableTask(50, 50, 50, false);
    mapping = SceneMapping(engine::Pt(50, 3200, 17100), 0.01f);
    show({engine::Bt(engine::Nt(1, 64, 342), engine::St(0, 0, 0, 50, 3200, 17100), &cube_carton, 0)});
    const auto [green_high, white_high, green_low, white_low] = firstMarks();
    for (const TMesh* mesh : {white_high, white_low}) {
        expectFaceTexts(*mesh, {mesh == white_high ? kXHighNormal : kXLowNormal, 21888});
        const std::vector<std::uint32_t>& indices = mesh->Data.TriangleIndices.values();
        ASSERT_EQ(indices.size(), 65664u);
        EXPECT_EQ(indices.back(), 65663u);
    }
    expectFaceTexts(*green_high, {kZHighNormal, 64});
    expectFaceTexts(*green_low, {kZLowNormal, 64});
}

}  // namespace
