#include "window/plan_scene.h"

#include <algorithm>

#include "toolkit/mesh.h"
#include "toolkit/shape3d.h"

namespace {

constexpr TAlphaColor kGridColour = 0xFF6F6043;
constexpr int kDimBarCount = 5;
constexpr int kDimArrowCount = 4;
constexpr int kDimTextCount = 2;

// Layer j of a region cut across one axis into layers of the given thickness, in the 16-bit
// arithmetic of the plan's coordinates.
engine::St layerOf(engine::St region, const engine::Axis& axis, int j, std::int16_t thickness) {
    region.*axis.low = engine::wrap16(region.*axis.low + j * thickness);
    region.*axis.high = engine::wrap16(region.*axis.low + thickness);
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

PlanScene::PlanScene(TStrokeCube* outline, const SceneMaterials& materials)
    : outline_(outline), materials_(materials) {}

void PlanScene::rebuild(const engine::Plan& plan, const SceneView& view) {
    // Every mark coordinate depends on the mapping.
    if (!(view.mapping == mapping_)) {
        freeKeptMarks();
    }
    mapping_ = view.mapping;
    freeObjects();
    outline_->DeleteChildren();
    const engine::Pt space = mapping_.space();
    outline_->Width = space.z * mapping_.scale();
    outline_->Height = space.y * mapping_.scale();
    outline_->Depth = space.x * mapping_.scale();
    createAnnotationObjects();
    layoutAnnotation(objects_, plan, mapping_, view.loadingSide, materials_.annotation,
                     outline_->RotationAngle.Y);
    std::vector<KeptMarks> kept;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const engine::Bt& block = plan[i];
        if (i < view.ticked.size() && !view.ticked[i]) {
            keepMarksOfUndrawnBlock(block, kept);
            continue;
        }
        kept.push_back({marksKeyOf(block), drawBlock(block)});
    }
    freeKeptMarks();
    keptMarks_ = std::move(kept);
}

void PlanScene::keepTextsFacingViewer() const {
    ::keepTextsFacingViewer(objects_.dimTexts, outline_->RotationAngle.Y);
}

// Each grid slab is owned by its block's cube, so the slabs go before the cubes: freeing a cube
// first would destroy its slabs and leave gridLines pointing at them. The marks shown last are
// all among the kept ones; they only leave the outline, whose children go next.
void PlanScene::freeObjects() {
    freeAll(objects_.gridLines);
    freeAll(objects_.blockCubes);
    for (const KeptMarks& marks : keptMarks_) {
        for (TMesh* mesh : marks.meshes) mesh->setParent(nullptr);
    }
    objects_.markerMeshes1.clear();
    objects_.markerMeshes3.clear();
    objects_.markerMeshes2.clear();
    objects_.markerMeshes4.clear();
    freeAll(objects_.dimBars);
    freeAll(objects_.dimArrows);
    freeAll(objects_.dimTexts);
}

void PlanScene::createAnnotationObjects() {
    createChildren(outline_, kDimBarCount, objects_.dimBars);
    createChildren(outline_, kDimArrowCount, objects_.dimArrows);
    createChildren(outline_, kDimTextCount, objects_.dimTexts);
}

// The solid lies half a millimetre inside the block's region on every side, so the wire slabs
// of the full region stay visible on its faces.
BlockMarks PlanScene::drawBlock(const engine::Bt& block) {
    auto* cube = new TCube(outline_);
    mapping_.placeOnBox(cube, block.region);
    cube->setParent(outline_);
    addGridSlabs(block, cube);
    const BlockMarks marks = takeMarks(block);
    cube->MaterialSource = materials_.blocks;
    const float shrink = mapping_.scale();
    cube->Width -= shrink;
    cube->Height -= shrink;
    cube->Depth -= shrink;
    objects_.blockCubes.push_back(cube);
    objects_.markerMeshes1.push_back(marks[kGreenHigh]);
    objects_.markerMeshes3.push_back(marks[kWhiteHigh]);
    objects_.markerMeshes2.push_back(marks[kGreenLow]);
    objects_.markerMeshes4.push_back(marks[kWhiteLow]);
    return marks;
}

// One wire box per carton layer along each axis, spanning the whole block on the two other
// axes: together they draw every carton boundary at the cost of nx + ny + nz objects.
void PlanScene::addGridSlabs(const engine::Bt& block, TCube* cube) {
    const engine::Pt carton = engine::cartonExtent(block);
    for (const SceneAxis& axis : kSceneAxes) {
        const std::uint16_t layers = block.counts.*axis.plan.count;
        for (int j = 0; j < layers; ++j) {
            auto* wire = new TStrokeCube(cube);
            wire->Width = cube->Width;
            wire->Height = cube->Height;
            wire->Depth = cube->Depth;
            wire->*axis.size /= layers;
            wire->Position = mapping_.sceneCentre(layerOf(block.region, axis.plan, j, carton.*axis.plan.extent));
            wire->Color = kGridColour;
            wire->setParent(outline_);
            objects_.gridLines.push_back(wire);
        }
    }
}

std::optional<BlockMarks> PlanScene::takeKeptMarks(const MarksKey& key) {
    const auto found = std::find_if(keptMarks_.begin(), keptMarks_.end(),
                                    [&key](const KeptMarks& marks) { return marks.key == key; });
    if (found == keptMarks_.end()) {
        return std::nullopt;
    }
    const BlockMarks marks = found->meshes;
    keptMarks_.erase(found);
    return marks;
}

BlockMarks PlanScene::takeMarks(const engine::Bt& block) {
    const std::optional<BlockMarks> kept = takeKeptMarks(marksKeyOf(block));
    if (!kept) {
        return makeBlockMarks(block, mapping_, outline_, materials_.marks);
    }
    for (TMesh* mesh : *kept) mesh->setParent(outline_);
    return *kept;
}

// A block whose box is cleared keeps the marks it had, out of the outline, for when its box is
// ticked again.
void PlanScene::keepMarksOfUndrawnBlock(const engine::Bt& block, std::vector<KeptMarks>& kept) {
    const MarksKey key = marksKeyOf(block);
    if (const std::optional<BlockMarks> marks = takeKeptMarks(key)) {
        kept.push_back({key, *marks});
    }
}

void PlanScene::freeKeptMarks() {
    for (const KeptMarks& marks : keptMarks_) {
        for (TMesh* mesh : marks.meshes) mesh->Free();
    }
    keptMarks_.clear();
}
