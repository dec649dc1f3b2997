// Scene builds of a dense plan: a space 17100 x 59 x 3200 mm (length x width x height) filled
// with 50 x 50 x 30 mm cartons, 36,480 of them, whose marks are about 74,000 triangles. A build
// runs inside the window's event handlers, so its time is part of the time the window stands
// still after a typed value, a loading side or a block box. The scene objects hold no GL state:
// no display is needed.
#include <benchmark/benchmark.h>

#include <variant>

#include "engine/solve.h"
#include "tests/window/standalone_scene.h"

namespace {

constexpr float kScale = 0.01f;

engine::Solution denseSolution() {
    const engine::SolveInputs inputs{.width = 59, .height = 3200, .length = 17100,
                                     .cartonLength = 50, .cartonWidth = 50, .cartonHeight = 30};
    return std::get<engine::Solution>(engine::solve(inputs));
}

struct DenseScene : StandaloneScene {
    engine::Solution solution = denseSolution();
    const engine::Plan& plan = solution.plan;

    SceneView view(std::int16_t height) const {
        const engine::St& space = *solution.space;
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
