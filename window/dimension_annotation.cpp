#include "window/dimension_annotation.h"

#include <array>

#include "toolkit/number_text.h"
#include "toolkit/shape3d.h"

namespace {

// Millimetres. Bars are 6 mm thick; the extension bars reach 600 mm out of the container and
// the dimension line runs 500 mm outside it.
constexpr std::int32_t kHalfThickness = 3;
constexpr std::int32_t kOverhang = 600;
constexpr std::int32_t kLineOffset = 500;
constexpr std::int16_t kConeHeight = 200;
constexpr std::int16_t kConeWidth = 30;
// A segment shows its arrow heads only when both fit on it.
constexpr std::int16_t kArrowThreshold = 2 * kConeHeight;

constexpr float kTextFontSize = 1.0f;
constexpr float kTextWidth = 5.0f;
constexpr float kTextHeight = 2.0f;

// Where the dimension line lies for one loading axis.
struct AnnotationLayout {
    const engine::Axis& fill;    // the loading axis, along which the line runs
    const engine::Axis& across;  // the bars reach out of the container's high side on this axis
    const engine::Axis& flat;    // everything is centred on coordinate 0 of this axis
    TPosition3D startTurn;       // cones at the segment starts point toward falling coordinates
    TPosition3D endTurn;         // cones at the segment ends toward growing ones
    TPosition3D textOffset;      // scene units from a segment's bar to its text
};

// Along x: beyond the z = L end, at floor level. Along y: beyond the z = L end, on the x = 0
// edge. Along z: beside the x = W side, at floor level.
constexpr AnnotationLayout kLayouts[3] = {
    {engine::kAxisX, engine::kAxisZ, engine::kAxisY, {270, 0, 0}, {90, 0, 0}, {3.0f, 0, 0}},
    {engine::kAxisY, engine::kAxisZ, engine::kAxisX, {0, 0, 180}, {0, 0, 0}, {3.0f, 0, 0}},
    {engine::kAxisZ, engine::kAxisX, engine::kAxisY, {0, 0, 270}, {0, 0, 90}, {1.5f, 1.0f, 0}},
};

const AnnotationLayout& layoutAlong(const engine::Axis& fill) {
    for (const AnnotationLayout& layout : kLayouts) {
        if (&layout.fill == &fill) return layout;
    }
    return kLayouts[2];
}

struct Span {
    std::int32_t from;
    std::int32_t to;
};

// A box given by its spans on the layout's three axes, in 16-bit coordinates.
engine::St layoutBox(const AnnotationLayout& layout, Span fill, Span across, Span flat) {
    engine::St box;
    const auto set = [&box](const engine::Axis& axis, Span span) {
        box.*axis.low = engine::wrap16(span.from);
        box.*axis.high = engine::wrap16(span.to);
    };
    set(layout.fill, fill);
    set(layout.across, across);
    set(layout.flat, flat);
    return box;
}

struct AnnotationBoxes {
    std::array<engine::St, 5> bars;   // at 0, at K, at D, the used and the remaining segment
    std::array<engine::St, 4> cones;  // of the used segment, then of the remaining one
};

// c: the container's extent across; d: its extent along the loading axis; k: the load's end.
AnnotationBoxes annotationBoxes(const AnnotationLayout& layout, std::int32_t c, std::int32_t d,
                                std::int32_t k) {
    const auto box = [&layout](Span fill, Span across, Span flat) {
        return layoutBox(layout, fill, across, flat);
    };
    const Span thin{-kHalfThickness, kHalfThickness};
    const Span cone_flat{-kConeWidth, kConeWidth};
    const Span beyond{c, c + kOverhang};
    const Span line{c + kLineOffset - kHalfThickness, c + kLineOffset + kHalfThickness};
    const Span heads{c + kLineOffset - kConeWidth, c + kLineOffset + kConeWidth};
    return {{box({-kHalfThickness, kHalfThickness}, beyond, thin),
             box({k - kHalfThickness, k + kHalfThickness}, {0, c + kOverhang}, thin),
             box({d - kHalfThickness, d + kHalfThickness}, beyond, thin),
             box({0, k}, line, thin),
             box({k, d}, line, thin)},
            {box({0, kConeHeight}, heads, cone_flat),
             box({k - kConeHeight, k}, heads, cone_flat),
             box({k, k + kConeHeight}, heads, cone_flat),
             box({d - kConeHeight, d}, heads, cone_flat)}};
}

std::int16_t extentAlong(const engine::St& box, const engine::Axis& axis) {
    return engine::wrap16(box.*axis.high - box.*axis.low);
}

TPosition3D operator+(TPosition3D a, TPosition3D b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

void placeDimBar(TCube* bar, const engine::St& box, const SceneMapping& mapping, TMaterialSource* material) {
    mapping.placeOnBox(bar, box);
    bar->MaterialSource = material;
    bar->Visible = true;
}

// Only the centre of the cone's box counts: the cone spans from the segment's end 200 mm inward.
void placeDimArrow(TCone* arrow, const engine::St& box, const SceneMapping& mapping, TPosition3D turn,
                   TMaterialSource* material, bool visible) {
    arrow->Width = kConeWidth * mapping.scale();
    arrow->Depth = kConeWidth * mapping.scale();
    arrow->Height = kConeHeight * mapping.scale();
    arrow->Position = mapping.sceneCentre(box);
    arrow->RotationAngle = turn;
    arrow->MaterialSource = material;
    arrow->Visible = visible;
}

void placeDimText(TText3D* text, TPosition3D position, const QString& value, float depth,
                  TMaterialSource* material) {
    text->Position = position;
    text->Text = value;
    text->Font.Size = kTextFontSize;
    text->Width = kTextWidth;
    text->Height = kTextHeight;
    text->Depth = depth;
    text->RotationAngle = {0, 0, 0};
    text->MaterialSource = material;
    text->Visible = true;
}

void hideAnnotation(const SceneObjects& objects) {
    for (TCube* bar : objects.dimBars) bar->Visible = false;
    for (TCone* arrow : objects.dimArrows) arrow->Visible = false;
    for (TText3D* text : objects.dimTexts) text->Visible = false;
}

}  // namespace

void layoutAnnotation(const SceneObjects& objects, const engine::Plan& plan, const SceneMapping& mapping,
                      std::optional<engine::FaceCode> loadingSide, const AnnotationColours& colours,
                      float outlineTurn) {
    if (!loadingSide || !engine::isFaceCode(*loadingSide)) {
        hideAnnotation(objects);
        return;
    }
    const AnnotationLayout& layout = layoutAlong(engine::axisOfFace(*loadingSide));
    const engine::Pt space = mapping.space();
    const std::int16_t d = space.*layout.fill.extent;
    const std::int16_t k = engine::encloseBlocks(plan).*layout.fill.high;
    const AnnotationBoxes boxes = annotationBoxes(layout, space.*layout.across.extent, d, k);

    for (std::size_t i = 0; i < boxes.bars.size(); ++i) {
        placeDimBar(objects.dimBars[i], boxes.bars[i], mapping, i == 3 ? colours.used : colours.remaining);
    }
    const bool used_heads = extentAlong(boxes.bars[3], layout.fill) > kArrowThreshold;
    const bool remaining_heads = extentAlong(boxes.bars[4], layout.fill) > kArrowThreshold;
    const auto& arrows = objects.dimArrows;
    placeDimArrow(arrows[0], boxes.cones[0], mapping, layout.startTurn, colours.used, used_heads);
    placeDimArrow(arrows[1], boxes.cones[1], mapping, layout.endTurn, colours.used, used_heads);
    placeDimArrow(arrows[2], boxes.cones[2], mapping, layout.startTurn, colours.remaining, remaining_heads);
    placeDimArrow(arrows[3], boxes.cones[3], mapping, layout.endTurn, colours.remaining, remaining_heads);

    const auto& bars = objects.dimBars;
    placeDimText(objects.dimTexts[0], bars[3]->Position + layout.textOffset, IntToStr(k), mapping.scale(),
                 colours.used);
    placeDimText(objects.dimTexts[1], bars[4]->Position + layout.textOffset, IntToStr(std::int32_t{d} - k),
                 mapping.scale(), colours.remaining);
    keepTextsFacingViewer(objects.dimTexts, outlineTurn);
}

// The outline's turn and the texts' own turn cancel about the vertical axis.
void keepTextsFacingViewer(const std::vector<TText3D*>& texts, float outlineTurn) {
    for (TText3D* text : texts) {
        text->RotationAngle.Y = -outlineTurn;
    }
}
