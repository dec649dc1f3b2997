// Scene builds of a dense plan: a space 17100 x 59 x 3200 mm (length x width x height) filled
// with 50 x 50 x 30 mm cartons, 36,480 of them, whose marks are about 74,000 triangles. A build
// runs inside the window's event handlers, so its time is part of the time the window stands
// still after a typed value, a loading side or a block box. The scene objects hold no GL state:
// no display is needed.
#include <benchmark/benchmark.h>

#include "engine/search.h"
#include "tests/window/standalone_scene.h"

namespace {

constexpr float kScale = 0.01f;

struct DenseScene : StandaloneScene {
    engine::T task{50, 50, 30, false, 2600, 3200, 17100, false};
    engine::St space{0, 0, 0, 59, 3200, 17100};
    engine::Plan plan = engine::mergeBlocks(engine::dropEmptyBlocks(engine::searchBestPlan(space, &task)));

    SceneView view(std::int16_t height) const {
        return {SceneMapping(engine::Pt(space.x1, height, space.z1), kScale), {}, std::nullopt};
    }
};

// A new space size moves every mark: all of them are made anew, as after a typed size.
void newSpace(benchmark::State& state) {
    DenseScene dense;
    std::int16_t height = 3200;
    for (auto _ : state) {
        height = height == 3200 ? 3201 : 3200;
        dense.scene.rebuild(dense.plan, dense.view(height));
    }
    state.counters["cartons"] = engine::countCartons(dense.plan);
}

// The same plan in the same space, as after a block box or a solve that gives the same blocks.
void samePlan(benchmark::State& state) {
    DenseScene dense;
    dense.scene.rebuild(dense.plan, dense.view(3200));
    for (auto _ : state) {
        dense.scene.rebuild(dense.plan, dense.view(3200));
    }
}

BENCHMARK(newSpace)->Name("scene dense, new space")->Unit(benchmark::kMillisecond);
BENCHMARK(samePlan)->Name("scene dense, same plan")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
