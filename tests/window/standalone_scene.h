// A plan scene without a window: its own container outline and stand-ins for the window's
// materials. Declared in this order, the outline outlives the scene and frees every scene
// object with it.
#pragma once

#include "toolkit/material_source.h"
#include "toolkit/shape3d.h"
#include "window/plan_scene.h"

struct StandaloneScene {
    TStrokeCube outline;
    TLightMaterialSource yellow;
    TLightMaterialSource green;
    TLightMaterialSource white;
    TColorMaterialSource used;
    TColorMaterialSource remaining;
    PlanScene scene{&outline, {&yellow, {&green, &white}, {&used, &remaining}}};
};
