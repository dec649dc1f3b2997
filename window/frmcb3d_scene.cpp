// The 3D scene of the plan, rebuilt from nothing on every redraw. Every object is a child of
// the outline scbContainer, whose frame has its origin at the centre of the space: plan z
// (length) runs along scene X, plan y (height) against scene Y, plan x (width) against scene Z.
#include "window/frmcb3d.h"

#include <QCheckBox>

namespace {

constexpr TAlphaColor kGridColour = 0xFF6F6043;
constexpr int kDimBarCount = 5;
constexpr int kDimArrowCount = 4;
constexpr int kDimTextCount = 2;

// Layer j of a region cut across one axis into layers of the given thickness, in the 16-bit
// arithmetic of the plan's coordinates.
engine::St layerOf(engine::St region, std::int16_t engine::St::*low, std::int16_t engine::St::*high,
                   int j, std::int16_t thickness) {
    region.*low = engine::wrap16(region.*low + j * thickness);
    region.*high = engine::wrap16(region.*low + thickness);
    return region;
}

template <typename Object>
void freeAll(std::vector<Object*>& objects) {
    for (Object* object : objects) {
        object->Free();
    }
    objects.clear();
}

template <typename Object>
void createChildren(TFmxObject* parent, int count, std::vector<Object*>& objects) {
    for (int i = 0; i < count; ++i) {
        auto* object = new Object(parent);
        object->setParent(parent);
        objects.push_back(object);
    }
}

}  // namespace

void TFrmCB3::buildScene() {
    freeSceneObjects();
    scbContainer->DeleteChildren();
    scbContainer->Width = containerLength * scale;
    scbContainer->Height = containerHeight * scale;
    scbContainer->Depth = containerWidth * scale;
    createAnnotationObjects();
    layoutAnnotation();
    // A block with a box in the list is drawn only while its box is ticked; later blocks always.
    const auto boxes = blockBoxes();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (i < boxes.size() && !boxes[i]->isChecked()) {
            continue;
        }
        drawBlock(plan[i]);
    }
    shiftOutlineWithCamera();
    Invalidate();
}

// Each grid slab is owned by its block's cube, so the slabs go before the cubes: freeing a cube
// first would destroy its slabs and leave gridLines pointing at them.
void TFrmCB3::freeSceneObjects() {
    freeAll(gridLines);
    freeAll(blockCubes);
    freeAll(markerMeshes1);
    freeAll(markerMeshes3);
    freeAll(markerMeshes2);
    freeAll(markerMeshes4);
    freeAll(dimBars);
    freeAll(dimArrows);
    freeAll(dimTexts);
}

void TFrmCB3::createAnnotationObjects() {
    createChildren(scbContainer, kDimBarCount, dimBars);
    createChildren(scbContainer, kDimArrowCount, dimArrows);
    createChildren(scbContainer, kDimTextCount, dimTexts);
}

// The solid lies half a millimetre inside the block's region on every side, so the wire slabs
// of the full region stay visible on its faces.
void TFrmCB3::drawBlock(const engine::Bt& block) {
    auto* cube = new TCube(scbContainer);
    placeOnBox(cube, block.region);
    cube->setParent(scbContainer);
    addGridSlabs(block, cube);
    addBlockMarkers(block);
    cube->MaterialSource = msYellow;
    cube->Width -= scale;
    cube->Height -= scale;
    cube->Depth -= scale;
    blockCubes.push_back(cube);
}

// One wire box per carton layer along each axis, spanning the whole block on the two other
// axes: together they draw every carton boundary at the cost of nx + ny + nz objects.
void TFrmCB3::addGridSlabs(const engine::Bt& block, TCube* cube) {
    const engine::Pt carton = block.task->orient[block.orientation];
    const engine::Nt n = block.counts;
    for (int j = 0; j < n.nx; ++j) {
        addGridSlab(layerOf(block.region, &engine::St::x0, &engine::St::x1, j, carton.x),
                    cube->Width, cube->Height, cube->Depth / n.nx, cube);
    }
    for (int j = 0; j < n.ny; ++j) {
        addGridSlab(layerOf(block.region, &engine::St::y0, &engine::St::y1, j, carton.y),
                    cube->Width, cube->Height / n.ny, cube->Depth, cube);
    }
    for (int j = 0; j < n.nz; ++j) {
        addGridSlab(layerOf(block.region, &engine::St::z0, &engine::St::z1, j, carton.z),
                    cube->Width / n.nz, cube->Height, cube->Depth, cube);
    }
}

void TFrmCB3::addGridSlab(const engine::St& slab, float width, float height, float depth,
                          TCube* cube) {
    auto* wire = new TStrokeCube(cube);
    wire->Width = width;
    wire->Height = height;
    wire->Depth = depth;
    wire->Position = sceneCentre(slab);
    wire->Color = kGridColour;
    wire->setParent(scbContainer);
    gridLines.push_back(wire);
}

// The outline moves sideways in proportion to the camera's depth, so that zooming keeps it
// clear of the side panel.
void TFrmCB3::shiftOutlineWithCamera() { scbContainer->Position.X = Camera1->Position.Z * shiftFactor; }

// The coordinate sums are exact integers, so a centre may fall on half a millimetre.
float TFrmCB3::sceneCentreX(engine::St b) const {
    return static_cast<float>(b.z0 + b.z1 - containerLength) * scale / 2;
}

float TFrmCB3::sceneCentreY(engine::St b) const {
    return static_cast<float>(containerHeight - b.y0 - b.y1) * scale / 2;
}

float TFrmCB3::sceneCentreZ(engine::St b) const {
    return static_cast<float>(containerWidth - b.x0 - b.x1) * scale / 2;
}

TPosition3D TFrmCB3::sceneCentre(const engine::St& box) const {
    return {sceneCentreX(box), sceneCentreY(box), sceneCentreZ(box)};
}

void TFrmCB3::placeOnBox(TControl3D* object, const engine::St& box) const {
    object->Width = box.dz() * scale;
    object->Height = box.dy() * scale;
    object->Depth = box.dx() * scale;
    object->Position = sceneCentre(box);
}
