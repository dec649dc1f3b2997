// The solve driver: reads and checks the inputs, runs the packing engine in the current mode
// and publishes the plan into the side panel and the scene.
#include <QCheckBox>

#include "engine/quantity_plan.h"
#include "engine/search.h"
#include "window/block_label.h"
#include "window/frmcb3d.h"
#include "window/input_limits.h"
#include "window/language_texts.h"

namespace {

// The table maxima of the reachable-length tables: the largest container width, height and
// length that the boxes accept.
constexpr std::int16_t kTableMaxWidth = 2600;
constexpr std::int16_t kTableMaxHeight = 3200;
constexpr std::int16_t kTableMaxLength = 17100;
constexpr int kNormalDepth = 3;
constexpr int kDeeperDepth = 4;

// Loading orders as face codes: primary, secondary, tertiary direction.
constexpr std::array<engine::FaceCode, 3> kFrontFirst{1, 5, 3};
constexpr std::array<engine::FaceCode, 3> kFloorFirst{5, 1, 3};
constexpr std::array<engine::FaceCode, 3> kRightFirst{3, 5, 1};

// Label1 is the block list's caption beside the first box; a limit notice, far longer, takes
// the block list's area, whose boxes are hidden while it shows.
constexpr QSize kCaptionSize(50, 17);
constexpr QSize kNoticeSize(228, 210);

}  // namespace

void TFrmCB3::recompute() {
    if (solvePlan()) {
        showPlan();
    }
}

bool TFrmCB3::solvePlan() {
    const double w = nbxContainerWidth->value();
    const double h = nbxContainerHeight->value();
    const double l = nbxContainerLength->value();
    const double a = nbxCartonLength->value();
    const double b = nbxCartonWidth->value();
    const double c = nbxCartonHeight->value();
    const double n = nbxCartonNumber->value();
    const bool in_range = isValidDimension(w) && isValidDimension(h) && isValidDimension(l) &&
                          isValidDimension(a) && isValidDimension(b) && isValidDimension(c) &&
                          isValidCartonNumber(n);
    if (!in_range) {
        clearPlan(0);
        return false;
    }
    // Keeps every carton count of the engine within 16 bits.
    if (estimateCartonCount(w, h, l, pickSmallest(a, b, c)) > kMaxCartonCount) {
        clearPlan(1);
        return false;
    }
    storeAcceptedInputs(w, h, l, a, b, c, n);
    rebuildTask();
    if (wholeContainer) {
        setLoadingSidesVisible(false);
        plan = engine::mergeBlocks(engine::dropEmptyBlocks(engine::searchBestPlan(*space, task.get())));
        number = engine::countCartons(plan);
        maxNumber = number;
    } else {
        setLoadingSidesVisible(true);
        const auto [d1, d2, d3] = loadingOrder();
        plan = engine::mergeBlocks(
            engine::dropEmptyBlocks(engine::buildQuantityPlan(*space, request.get(), d1, d2, d3)));
    }
    return true;
}

// The checks passed, so every size fits 16 bits and the number 1..65535.
void TFrmCB3::storeAcceptedInputs(double w, double h, double l, double a, double b, double c,
                                  double n) {
    containerWidth = static_cast<std::int16_t>(w);
    containerHeight = static_cast<std::int16_t>(h);
    containerLength = static_cast<std::int16_t>(l);
    cartonLength = static_cast<std::int16_t>(a);
    cartonWidth = static_cast<std::int16_t>(b);
    cartonHeight = static_cast<std::int16_t>(c);
    upright = cbxQu->isChecked();
    deeperSearch = cbxDepth3->isChecked();
    number = static_cast<std::uint16_t>(n);
}

void TFrmCB3::rebuildTask() {
    deleteTask();
    task = std::make_unique<engine::T>(cartonLength, cartonWidth, cartonHeight, upright,
                                       kTableMaxWidth, kTableMaxHeight, kTableMaxLength, false);
    task->depth = deeperSearch ? kDeeperDepth : kNormalDepth;
    request = std::make_unique<engine::Kt>(task.get(), number);
    space = std::make_unique<engine::St>(0, 0, 0, containerWidth, containerHeight, containerLength);
}

// The plan's blocks point at the task, so the plan goes with it.
void TFrmCB3::deleteTask() {
    plan.clear();
    task.reset();
    space.reset();
    request.reset();
}

std::array<engine::FaceCode, 3> TFrmCB3::loadingOrder() const {
    if (rbnFRONT->isChecked()) {
        return kFrontFirst;
    }
    return rbnDOWN->isChecked() ? kFloorFirst : kRightFirst;
}

void TFrmCB3::setLoadingSidesVisible(bool visible) {
    rbnFRONT->setVisible(visible);
    rbnDOWN->setVisible(visible);
    rbnRIGHT->setVisible(visible);
}

void TFrmCB3::clearPlan(int kind) {
    deleteTask();
    maxNumber = 0;
    wholeContainer = true;
    setLoadingSidesVisible(false);
    hideBlockBoxes();
    showLimitNotice(formatLimitMessage(Switch1->isChecked(), kind == 1));
    buildScene();
}

void TFrmCB3::showPlan() {
    showBlockListCaption();
    // Each control gets back the value just read from it, so these writes raise no change.
    nbxContainerWidth->setValue(containerWidth);
    nbxContainerHeight->setValue(containerHeight);
    nbxContainerLength->setValue(containerLength);
    nbxCartonLength->setValue(cartonLength);
    nbxCartonWidth->setValue(cartonWidth);
    nbxCartonHeight->setValue(cartonHeight);
    cbxQu->setChecked(upright);
    cbxDepth3->setChecked(deeperSearch);
    // A whole-container total is news to the number box; its change must not start a solve.
    writingBack = true;
    nbxCartonNumber->setValue(number);
    writingBack = false;
    publishBlockList();
    buildScene();
}

// Labels and ticks one box per block, the first ten blocks of a longer plan included (the
// blocks after the tenth have no box and are always drawn), and hides the boxes left over.
void TFrmCB3::publishBlockList() {
    const auto boxes = blockBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QCheckBox* box = boxes[i];
        if (i < plan.size()) {
            box->setVisible(true);
            box->setText(formatBlockLabel(plan[i]));
            box->setChecked(true);
        } else {
            box->setVisible(false);
        }
    }
}

void TFrmCB3::hideBlockBoxes() {
    for (QCheckBox* box : blockBoxes()) {
        box->setVisible(false);
    }
}

std::array<QCheckBox*, 10> TFrmCB3::blockBoxes() const {
    return {qB0, qB1, qB2, qB3, qB4, qB5, qB6, qB7, qB8, qB9};
}

void TFrmCB3::showBlockListCaption() {
    Label1->resize(kCaptionSize);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setText(uiTexts(Switch1->isChecked()).blockListCaption);
}

void TFrmCB3::showLimitNotice(const QString& notice) {
    Label1->resize(kNoticeSize);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(notice);
}
