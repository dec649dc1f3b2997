// The form's side of the 3D scene: what it shows of the plan and where the outline stands.
#include <QCheckBox>

#include "window/frmcb3d.h"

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
