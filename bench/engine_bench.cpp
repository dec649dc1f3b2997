// Solve times of the window's two modes at both search depths. A solve runs inside the
// window's event handlers, so its time is the time the window stands still: every input here
// should take at most 50 ms (median of the repetitions, one core).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quantity_plan.h"
#include "engine/search.h"

namespace {

struct Input {
    std::string name;
    std::int16_t width, height, length;  // the space
    std::int16_t carton_length, carton_width, carton_height;
    std::uint16_t number;  // count mode
    std::array<engine::FaceCode, 3> order = {1, 5, 3};  // loaded from the front unless named
};

// As the solve driver does it: a fresh task (its tables included), the plan, the cleaning.
std::unique_ptr<engine::T> makeTask(const Input& in, int depth) {
    auto task = std::make_unique<engine::T>(in.carton_length, in.carton_width, in.carton_height,
                                            false, 2600, 3200, 17100, false);
    task->depth = depth;
    return task;
}

engine::St spaceOf(const Input& in) { return engine::St(0, 0, 0, in.width, in.height, in.length); }

engine::Plan solveWhole(const Input& in, int depth) {
    const auto task = makeTask(in, depth);
    return engine::mergeBlocks(
        engine::dropEmptyBlocks(engine::searchBestPlan(spaceOf(in), task.get())));
}

engine::Plan solveCount(const Input& in, int depth) {
    const auto task = makeTask(in, depth);
    engine::Kt request(task.get(), in.number);
    const auto [d1, d2, d3] = in.order;
    return engine::mergeBlocks(
        engine::dropEmptyBlocks(engine::buildQuantityPlan(spaceOf(in), &request, d1, d2, d3)));
}

std::vector<Input> inputs() {
    std::vector<Input> set = {{"(a) default", 2337, 2388, 12014, 685, 548, 489, 171}};
    const std::int16_t containers[][3] = {
        {2352, 2393, 5898}, {2337, 2388, 12014}, {2352, 2698, 12032}, {2450, 2600, 13600}};
    const std::int16_t cartons[][3] = {
        {685, 548, 489}, {600, 400, 300}, {400, 300, 250}, {1200, 800, 1000}, {485, 315, 200}};
    for (const auto& c : containers) {
        for (const auto& k : cartons) {
            const std::string name = "(b) " + std::to_string(c[0]) + "x" + std::to_string(c[1]) +
                                     "x" + std::to_string(c[2]) + " " + std::to_string(k[0]) + "x" +
                                     std::to_string(k[1]) + "x" + std::to_string(k[2]);
            // Count mode asks for about half of what the space holds.
            const auto half =
                static_cast<std::uint16_t>((c[0] / k[0]) * (c[1] / k[1]) * (c[2] / k[2]) / 2 + 1);
            set.push_back({name, c[0], c[1], c[2], k[0], k[1], k[2], half});
        }
    }
    // Small sides near the count limit, and small sides in long, narrow spaces.
    set.push_back({"(c) small cartons near the limit", 2337, 2388, 12014, 101, 103, 107, 30000});
    set.push_back({"(c) narrow and long", 104, 185, 17036, 50, 851, 30, 200});
    set.push_back({"(c) many mid-size cubes", 2386, 1986, 11378, 142, 147, 145, 15372});
    set.push_back({"(c) flat and long", 2259, 88, 14922, 500, 133, 34, 995});
    // The slowest of a few thousand random inputs the window accepts.
    set.push_back({"(c) random, slowest", 408, 1835, 12779, 64, 107, 72, 9695});
    set.push_back({"(c) random, second slowest", 1194, 2991, 13867, 143, 179, 123, 7804});
    // The slowest found by sweeps of large spaces at depth 4: near-cubic cartons whose count
    // mode needs full deep counts of boxes a few millimetres apart.
    set.push_back({"(c) largest space, loaded from the floor", 2600, 3200, 17100, 220, 158, 159,
                   25606, {5, 1, 3}});
    set.push_back({"(c) large sweep, slowest", 913, 3062, 13571, 87, 99, 149, 17500, {3, 5, 1}});
    set.push_back({"(c) large sweep, second slowest", 867, 1606, 11285, 91, 75, 106, 19766,
                   {3, 5, 1}});
    return set;
}

using Solve = engine::Plan (*)(const Input&, int);

void registerSolve(const std::string& name, Solve solve, const Input& in, int depth) {
    benchmark::RegisterBenchmark(name.c_str(), [solve, in, depth](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(solve(in, depth));
        }
    })->Unit(benchmark::kMillisecond);
}

void registerAll() {
    for (const Input& in : inputs()) {
        for (int depth : {3, 4}) {
            const std::string suffix = " depth " + std::to_string(depth);
            registerSolve("whole " + in.name + suffix, solveWhole, in, depth);
            registerSolve("count " + in.name + suffix, solveCount, in, depth);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
