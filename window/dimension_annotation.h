// The dimension line of count mode: how far the load reaches along the loading axis and how
// much of the space is still free, drawn beside the container outline with extension bars,
// arrow heads and the two lengths in millimetres.
#pragma once

#include <optional>

#include "engine/plan.h"
#include "window/scene_mapping.h"
#include "window/scene_objects.h"

class TMaterialSource;

struct AnnotationColours {
    TMaterialSource* used;       // the used segment, its arrow heads and its length
    TMaterialSource* remaining;  // the extension bars and the remaining segment with its parts
};

// Lays out the eleven objects dimBars, dimArrows and dimTexts (5, 4 and 2 of them) for a plan
// loaded from loadingSide, the face code of the first loading direction, whose axis the line
// runs along; hides them all when there is no loading side (whole-container mode).
// outlineTurn: the outline's turn about scene Y, which the texts undo.
void layoutAnnotation(const SceneObjects& objects, const engine::Plan& plan, const SceneMapping& mapping,
                      std::optional<engine::FaceCode> loadingSide, const AnnotationColours& colours,
                      float outlineTurn);

// Turns the texts against the outline's turn about scene Y, so that they keep facing the viewer.
void keepTextsFacingViewer(const std::vector<TText3D*>& texts, float outlineTurn);
