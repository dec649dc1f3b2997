// The dimension line of count mode: how far the load reaches along the loading axis and how
// much of the space is still free, drawn beside the container outline with extension bars,
// arrow heads and the two lengths in millimetres.
#include <array>

#include "engine/axis.h"
#include "engine/plan.h"
#include "toolkit/number_text.h"
#include "window/frmcb3d.h"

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

constexpr const engine::Axis& kX = engine::kAxes[0];
constexpr const engine::Axis& kY = engine::kAxes[1];
constexpr const engine::Axis& kZ = engine::kAxes[2];

// Front: beside the x = W side, at floor level. Down: beyond the z = L end, on the x = 0 edge.
// Right: beyond the z = L end, at floor level.
const AnnotationLayout kAlongLength{kZ, kX, kY, {0, 0, 270}, {0, 0, 90}, {1.5f, 1.0f, 0}};
const AnnotationLayout kAlongHeight{kY, kZ, kX, {0, 0, 180}, {0, 0, 0}, {3.0f, 0, 0}};
const AnnotationLayout kAlongWidth{kX, kZ, kY, {270, 0, 0}, {90, 0, 0}, {3.0f, 0, 0}};

const AnnotationLayout& layoutFor(engine::LoadingSide side) {
    switch (side) {
    case engine::LoadingSide::Front: return kAlongLength;
    case engine::LoadingSide::Down: return kAlongHeight;
    case engine::LoadingSide::Right: break;
    }
    return kAlongWidth;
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

}  // namespace

void TFrmCB3::layoutAnnotation() {
    if (wholeContainer) {
        hideAnnotation();
        return;
    }
    const AnnotationLayout& layout = layoutFor(loadingSide());
    const engine::St container(0, 0, 0, containerWidth, containerHeight, containerLength);
    const std::int16_t d = container.*layout.fill.high;
    const std::int16_t k = engine::encloseBlocks(plan).*layout.fill.high;
    const AnnotationBoxes boxes = annotationBoxes(layout, container.*layout.across.high, d, k);

    for (std::size_t i = 0; i < boxes.bars.size(); ++i) {
        placeDimBar(dimBars[i], boxes.bars[i], i == 3 ? ColorYellow : ColorBlue);
    }
    const bool used_heads = extentAlong(boxes.bars[3], layout.fill) > kArrowThreshold;
    const bool remaining_heads = extentAlong(boxes.bars[4], layout.fill) > kArrowThreshold;
    placeDimArrow(dimArrows[0], boxes.cones[0], layout.startTurn, ColorYellow, used_heads);
    placeDimArrow(dimArrows[1], boxes.cones[1], layout.endTurn, ColorYellow, used_heads);
    placeDimArrow(dimArrows[2], boxes.cones[2], layout.startTurn, ColorBlue, remaining_heads);
    placeDimArrow(dimArrows[3], boxes.cones[3], layout.endTurn, ColorBlue, remaining_heads);

    placeDimText(dimTexts[0], dimBars[3]->Position + layout.textOffset, IntToStr(k), scale,
                 ColorYellow);
    placeDimText(dimTexts[1], dimBars[4]->Position + layout.textOffset,
                 IntToStr(std::int32_t{d} - k), scale, ColorBlue);
    // The outline's turn and the texts' own turn cancel: the texts keep facing the viewer.
    for (TText3D* text : dimTexts) {
        text->RotationAngle.Y = -scbContainer->RotationAngle.Y;
    }
}

void TFrmCB3::hideAnnotation() {
    for (TCube* bar : dimBars) {
        bar->Visible = false;
    }
    for (TCone* arrow : dimArrows) {
        arrow->Visible = false;
    }
    for (TText3D* text : dimTexts) {
        text->Visible = false;
    }
}

void TFrmCB3::placeDimBar(TCube* bar, engine::St box, TMaterialSource* material) {
    placeOnBox(bar, box);
    bar->MaterialSource = material;
    bar->Visible = true;
}

// Only the centre of the cone's box counts: the cone spans from the segment's end 200 mm inward.
void TFrmCB3::placeDimArrow(TCone* arrow, engine::St box, TPosition3D turn,
                            TMaterialSource* material, bool visible) {
    arrow->Width = kConeWidth * scale;
    arrow->Depth = kConeWidth * scale;
    arrow->Height = kConeHeight * scale;
    arrow->Position = sceneCentre(box);
    arrow->RotationAngle = turn;
    arrow->MaterialSource = material;
    arrow->Visible = visible;
}
