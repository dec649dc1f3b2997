#include <cmath>
#include <numbers>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "tests/toolkit/gui/picture_review.h"
#include "toolkit/form3d.h"
#include "toolkit/mesh.h"

namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr float kCameraDistance = 30;

// A form with a camera straight in front of the origin, looking along +Z.
class ViewportTest : public testing::Test {
protected:
    ViewportTest() {
        form.resize(kViewWidth, kViewHeight);
        auto* camera = new TCamera(form.sceneRoot());
        camera->setParent(form.sceneRoot());
        camera->Position.Z = -kCameraDistance;
        form.Camera = camera;
        light = new TLight(form.sceneRoot());
        light->setParent(form.sceneRoot());
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <typename Shape>
    Shape* add(float x, float y, float size, TFmxObject* parent = nullptr) {
        auto* shape = new Shape(form.sceneRoot());
        shape->setParent(parent ? parent : form.sceneRoot());
        shape->Position = {x, y, 0};
        shape->Width = shape->Height = shape->Depth = size;
        return shape;
    }

    TColorMaterialSource* colour(TAlphaColor color) {
        auto* material = new TColorMaterialSource(form.sceneRoot());
        material->Color = color;
        return material;
    }

    QImage grab(const char* name) {
        const QImage image = form.viewport()->grabFramebuffer();
        saveForReview(image, QString::fromLatin1(name) + QStringLiteral(".png"));
        return image;
    }

    // Where a point of the plane z = 0 lands in the picture.
    static QPoint pixelOf(float x, float y) {
        const double units_per_half_height =
            kCameraDistance * std::tan(22.5 * std::numbers::pi / 180);
        const double pixels_per_unit = (kViewHeight / 2.0) / units_per_half_height;
        return QPoint(static_cast<int>(std::lround(kViewWidth / 2.0 + x * pixels_per_unit)),
                      static_cast<int>(std::lround(kViewHeight / 2.0 + y * pixels_per_unit)));
    }

    TForm3D form;
    TLight* light;
};

bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }
bool isGreen(QRgb c) { return qGreen(c) > 100 && qRed(c) < 60 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 120 && qRed(c) < qBlue(c) / 2 && qGreen(c) < qBlue(c); }
bool isMagenta(QRgb c) { return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 80; }
bool isDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
bool isYellow(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 80; }

QRect around(QPoint centre, int half) {
    return QRect(centre - QPoint(half, half), centre + QPoint(half, half));
}

TEST_F(ViewportTest, EachObjectIsDrawnWhereItsPositionPutsIt) {
    auto* wire = add<TStrokeCube>(-10, -6, 6);
    wire->Color = 0xFFFF0000;
    auto* solid = add<TCube>(0, -6, 5);
    auto* blue = new TLightMaterialSource(form.sceneRoot());
    blue->Diffuse = 0xFF2040C0;
    blue->Ambient = 0xFF101840;
    solid->MaterialSource = blue;
    auto* cone = add<TCone>(10, -6, 5);
    cone->MaterialSource = colour(0xFF00A000);
    auto* text = add<TText3D>(-10, 6, 1);
    text->Width = 6;
    text->Height = 3;
    text->Text = "888";
    text->Font.Size = 2.5f;
    text->MaterialSource = colour(0xFF000000);
    // The mesh lies in a wide parent's frame: the parent moves it but never scales it.
    auto* holder = add<TControl3D>(-3, 6, 10);
    auto* mesh = add<TMesh>(0, 0, 1, holder);
    mesh->WrapMode = TMeshWrapMode::Original;
    mesh->TwoSide = true;
    mesh->Data.Points = "1 -2 0, 5 -2 0, 5 2 0, 1 2 0";
    mesh->Data.TriangleIndices = "0 1 2, 0 2 3";
    mesh->MaterialSource = colour(0xFFC000C0);
    // A hidden object hides its children too.
    auto* hidden = add<TCube>(10, 6, 3);
    hidden->MaterialSource = colour(0xFFE0E000);
    hidden->Visible = false;
    add<TCube>(0, 0, 2, hidden)->MaterialSource = colour(0xFFE0E000);

    const QImage image = grab("objects");

    SCOPED_TRACE("wire box: its edges, nothing inside");
    const QPoint wire_centre = pixelOf(-10, -6);
    const int wire_half = pixelOf(-7, -6).x() - wire_centre.x();
    EXPECT_GT(countPixelsWhere(image, around(wire_centre, wire_half + 12), isRed), 4 * wire_half);
    EXPECT_TRUE(isWhite(image.pixel(wire_centre)));
    EXPECT_TRUE(isBlue(image.pixel(pixelOf(0, -6))));
    SCOPED_TRACE("cone: apex up, base down");
    EXPECT_TRUE(isGreen(image.pixel(pixelOf(10, -6))));
    EXPECT_TRUE(isGreen(image.pixel(pixelOf(8.2f, -4))));
    EXPECT_TRUE(isWhite(image.pixel(pixelOf(8.2f, -8))));
    EXPECT_GT(countPixelsWhere(image, around(pixelOf(-10, 6), 40), isDark), 100);
    EXPECT_TRUE(isMagenta(image.pixel(pixelOf(0, 6))));
    EXPECT_TRUE(isWhite(image.pixel(pixelOf(4, 6))));
    EXPECT_EQ(countPixelsWhere(image, image.rect(), isYellow), 0);
}

TEST_F(ViewportTest, TurnsFollowTheRightHandRules) {
    struct Case {
        const char* name;
        TPosition3D angles;
        float apex_x;  // where the apex points, in units from the centre
        float apex_y;
    };
    const Case cases[] = {
        {"unturned: apex at -Y, up", {0, 0, 0}, 0, -3},
        {"90 about Z: -Y toward +X", {0, 0, 90}, 3, 0},
        {"270 about Z: toward -X", {0, 0, 270}, -3, 0},
        {"180 about Z: toward +Y", {0, 0, 180}, 0, 3},
    };
    auto* cone = add<TCone>(0, 0, 1);
    cone->Width = cone->Depth = 3;
    cone->Height = 6;
    cone->MaterialSource = colour(0xFF00A000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cone->RotationAngle = c.angles;
        const QImage image = form.viewport()->grabFramebuffer();
        // Near the apex the cone is thin; near the base, as far the other way, it is wide.
        const int near_apex =
            countPixelsWhere(image, around(pixelOf(0.8f * c.apex_x, 0.8f * c.apex_y), 12), isGreen);
        const int near_base =
            countPixelsWhere(image, around(pixelOf(-0.8f * c.apex_x, -0.8f * c.apex_y), 12), isGreen);
        EXPECT_GT(near_base, 2 * near_apex + 100);
    }
}

TEST_F(ViewportTest, LightMaterialsAreShadedByTheLight) {
    auto* cube = add<TCube>(0, 0, 6);
    auto* material = new TLightMaterialSource(form.sceneRoot());
    material->Diffuse = 0xFFC0C0C0;
    material->Ambient = 0xFF202020;
    material->Specular = 0xFF000000;
    cube->MaterialSource = material;

    // Shining along +Z onto the face that looks at the camera, then turned away from it.
    const QRgb facing = form.viewport()->grabFramebuffer().pixel(pixelOf(0, 0));
    light->RotationAngle.Y = 180;
    const QRgb away = form.viewport()->grabFramebuffer().pixel(pixelOf(0, 0));

    EXPECT_GT(qGray(facing), 200);
    EXPECT_LT(qGray(away), 50);
}

// The glyph edges blend with the ground, and the picture the widget shows stays opaque: a
// translucent pixel would be composed into a colour that is neither the text's nor the ground's.
TEST_F(ViewportTest, TextEdgesBlendBetweenTheTextColourAndTheGround) {
    auto* text = add<TText3D>(0, 0, 1);
    text->Width = 12;
    text->Height = 4;
    text->Text = "8589";
    text->Font.Size = 0.6f;
    text->MaterialSource = colour(0xFF806600);

    const QImage image = form.grab().toImage();
    const QRect area(pixelOf(-6, -2), pixelOf(6, 2));
    // Olive blended with white: blue never above red, green between the two.
    const auto between = [](QRgb c) {
        return qBlue(c) <= qRed(c) && qBlue(c) <= qGreen(c) && qGreen(c) <= qRed(c);
    };
    const auto blended = [&](QRgb c) { return !isWhite(c) && between(c); };
    EXPECT_EQ(countPixelsWhere(image, area, between), area.width() * area.height());
    EXPECT_GT(countPixelsWhere(image, area, blended), 20);
}

// The smallest rectangle around the pixels inside `area` that pass the test.
template <typename PixelTest>
QRect boundsWhere(const QImage& image, QRect area, PixelTest test) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Small values of a dimension line keep their colour: seen at the size of the main window's
// annotation from its camera, a glyph's strokes are thinner than a pixel, and averaging them
// with the ground would leave the value pale. The text keeps its size.
TEST_F(ViewportTest, SmallTextKeepsItsColourAndItsSize) {
    const TAlphaColor olive = 0xFF806600;
    struct Case {
        const char* name;
        float distance;  // from the camera, in scene units
    };
    // 94 units give this view the 6 pixels per unit that the main window's annotation has
    // from its camera, 150 units away in a 1024 x 768 view.
    const Case cases[] = {{"annotation", 94}, {"nearer", 40}, {"farther", 140}};
    auto* text = add<TText3D>(0, 0, 1);
    text->Width = 5;
    text->Height = 2;
    text->Text = "3425";
    text->Font.Size = 1;
    text->MaterialSource = colour(olive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Camera->Position.Z = -c.distance;
        form.Invalidate();
        const QImage image = form.viewport()->grabFramebuffer();
        const double pixels_per_unit =
            (kViewHeight / 2.0) / (c.distance * std::tan(22.5 * std::numbers::pi / 180));
        const QRect area = around(QPoint(kViewWidth / 2, kViewHeight / 2),
                                  static_cast<int>(std::ceil(3 * pixels_per_unit)));
        saveForReview(image.copy(area).scaled(area.size() * 8),
                      QStringLiteral("small-text-%1.png").arg(QLatin1String(c.name)));

        const auto inked = [](QRgb p) { return !isWhite(p); };
        const auto full = [&](QRgb p) { return isNear(p, olive, 20); };
        EXPECT_GE(5 * countPixelsWhere(image, area, full), countPixelsWhere(image, area, inked));
        // Four digits of a font one unit high are about 0.73 units high and 2.4 units wide;
        // the pixels at least half inked show them to within a pixel or two.
        const QRect ink = boundsWhere(image, area, [](QRgb p) { return qBlue(p) < 128; });
        EXPECT_NEAR(ink.height(), 0.73 * pixels_per_unit, 1.5);
        EXPECT_NEAR(ink.width(), 2.4 * pixels_per_unit, 2);
    }
}

}  // namespace
