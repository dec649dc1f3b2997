// A plan's scene built without a window: its own outline, stand-ins for the window's
// materials, and by default the window's start-up space and carton.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/plan.h"
#include "tests/engine/value_printers.h"
#include "tests/window/print_qstring.h"
#include "tests/window/standalone_scene.h"

class SceneTest : public testing::Test, protected StandaloneScene {
protected:
    // Rebuilds the scene of the plan; no loading side shows whole-container mode.
    void show(const engine::Plan& plan, std::optional<engine::FaceCode> loading_side = std::nullopt,
              std::vector<bool> ticked = {}) {
        scene.rebuild(plan, {mapping, std::move(ticked), loading_side});
    }
    const SceneObjects& objects() const { return scene.objects(); }
    engine::Pt carton(int orientation) const { return task.orient.at(static_cast<std::size_t>(orientation)); }

    // Length 12014, width 2337, height 2388 mm at 0.01 scene units per millimetre.
    SceneMapping mapping{engine::Pt(2337, 2388, 12014), 0.01f};
    engine::T task{685, 548, 489, false, 2337, 2388, 12014, false};
};
