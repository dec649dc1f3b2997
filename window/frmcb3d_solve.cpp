// The solve driver: reads the inputs, solves them in the current mode and publishes the plan
// into the side panel and the scene, or the notice of a refused input.
#include <QCheckBox>

#include "window/block_label.h"
#include "window/frmcb3d.h"
#include "window/language_texts.h"

namespace {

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
    const engine::SolveInputs inputs = readInputs();
    engine::SolveResult result = engine::solve(inputs);
    if (const auto* refusal = std::get_if<engine::Refusal>(&result)) {
        clearPlan(*refusal == engine::Refusal::CountLimit ? 1 : 0);
        return false;
    }
    keepSolution(std::get<engine::Solution>(std::move(result)), inputs);
    setLoadingSidesVisible(!wholeContainer);
    if (wholeContainer) {
        maxNumber = number;
    }
    return true;
}

engine::SolveInputs TFrmCB3::readInputs() const {
    engine::SolveInputs in;
    in.width = nbxContainerWidth->value();
    in.height = nbxContainerHeight->value();
    in.length = nbxContainerLength->value();
    in.cartonLength = nbxCartonLength->value();
    in.cartonWidth = nbxCartonWidth->value();
    in.cartonHeight = nbxCartonHeight->value();
    in.upright = cbxQu->isChecked();
    in.deeperSearch = cbxDepth3->isChecked();
    in.wholeContainer = wholeContainer;
    in.number = nbxCartonNumber->value();
    in.side = loadingSide();
    return in;
}

// The accepted values come back as the engine stored them; the number is the request's, which
// in whole-container mode is the plan's total.
void TFrmCB3::keepSolution(engine::Solution solved, const engine::SolveInputs& inputs) {
    deleteTask();
    task = std::move(solved.task);
    request = std::move(solved.request);
    space = std::move(solved.space);
    plan = std::move(solved.plan);
    containerWidth = space->dx();
    containerHeight = space->dy();
    containerLength = space->dz();
    cartonLength = task->length;
    cartonWidth = task->width;
    cartonHeight = task->height;
    upright = inputs.upright;
    deeperSearch = inputs.deeperSearch;
    number = request->number;
}

// The plan's blocks point at the task, so the plan goes with it.
void TFrmCB3::deleteTask() {
    plan.clear();
    task.reset();
    space.reset();
    request.reset();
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

void TFrmCB3::buildScene() {
    const SceneMapping mapping(engine::Pt(containerWidth, containerHeight, containerLength), scale);
    std::optional<engine::FaceCode> loading_side;
    if (!wholeContainer) {
        loading_side = engine::loadingOrder(loadingSide()).d1;
    }
    scene->rebuild(plan, {mapping, blockTicks(), loading_side});
    shiftOutlineWithCamera();
    Invalidate();
}

std::vector<bool> TFrmCB3::blockTicks() const {
    std::vector<bool> ticks;
    for (const QCheckBox* box : blockBoxes()) {
        ticks.push_back(box->isChecked());
    }
    return ticks;
}

// The outline moves sideways in proportion to the camera's depth, so that zooming keeps it
// clear of the side panel.
void TFrmCB3::shiftOutlineWithCamera() { scbContainer->Position.X = Camera1->Position.Z * shiftFactor; }
