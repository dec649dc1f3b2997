// The 3D scene of a plan inside the container outline: one solid cube, its carton grid and
// its marks per drawn block, and the dimension line of count mode. Each rebuild frees the
// objects of the last one and makes those of the new plan, except the marks of blocks that
// are the same as before under the same mapping: their meshes, the costly part of a dense
// plan, are kept and shown again, with the very texts that a new build would give them.
//
// Every object is owned by the outline (the grid slabs by their block's cube) and goes with
// it: the scene frees objects only when it rebuilds, never when it is itself destroyed, so the
// outline may go first.
#pragma once

#include <optional>
#include <vector>

#include "engine/plan.h"
#include "window/block_marks.h"
#include "window/dimension_annotation.h"
#include "window/scene_mapping.h"
#include "window/scene_objects.h"

class TStrokeCube;

struct SceneMaterials {
    TMaterialSource* blocks;
    MarkColours marks;
    AnnotationColours annotation;
};

// What a rebuild shows of a plan.
struct SceneView {
    SceneMapping mapping;
    // The ticks of the block list's boxes: block i is drawn while ticked[i] holds; blocks
    // beyond the list are always drawn.
    std::vector<bool> ticked;
    // The face code of the first loading direction in count mode, along whose axis the
    // dimension line runs; none in whole-container mode, which hides the line.
    std::optional<engine::FaceCode> loadingSide;
};

class PlanScene {
public:
    PlanScene(TStrokeCube* outline, const SceneMaterials& materials);
    PlanScene(const PlanScene&) = delete;
    PlanScene& operator=(const PlanScene&) = delete;

    // Sizes the outline to the space and builds the plan's scene in it. The plan's blocks
    // must point at their task for the whole call.
    void rebuild(const engine::Plan& plan, const SceneView& view);
    // The dimension line's texts undo the outline's present turn about scene Y.
    void keepTextsFacingViewer() const;

    const SceneObjects& objects() const { return objects_; }

private:
    // Blocks whose marks were made and may be shown again, in plan order.
    struct KeptMarks {
        MarksKey key;
        BlockMarks meshes;
    };

    void freeObjects();
    void createAnnotationObjects();
    // Draws the block's cube, grid and marks; returns the marks.
    BlockMarks drawBlock(const engine::Bt& block);
    void addGridSlabs(const engine::Bt& block, TCube* cube);
    // Kept marks of that key, taken out of keptMarks_.
    std::optional<BlockMarks> takeKeptMarks(const MarksKey& key);
    // The block's kept marks back in the outline, or new ones.
    BlockMarks takeMarks(const engine::Bt& block);
    void keepMarksOfUndrawnBlock(const engine::Bt& block, std::vector<KeptMarks>& kept);
    void freeKeptMarks();

    TStrokeCube* outline_;
    SceneMaterials materials_;
    SceneObjects objects_;
    SceneMapping mapping_;
    std::vector<KeptMarks> keptMarks_;
};
