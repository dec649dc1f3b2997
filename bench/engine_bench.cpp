// Solve times of the window's two modes at both search depths. A solve runs inside the
// window's event handlers, so its time is the time the window stands still: every input here
// should take at most 50 ms (median of the repetitions, one core).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/solve.h"

namespace {

struct Input {
    std::string name;
    std::int16_t width, height, length;  // the space
    std::int16_t carton_length, carton_width, carton_height;
    std::uint16_t number;  // count mode
    engine::LoadingSide side = engine::LoadingSide::Front;
};

// The solve as the window runs it: the checks, a fresh task (its tables included), the plan,
// the cleaning.
engine::SolveResult solve(const Input& in, bool whole_container, bool deeper_search) {
    engine::SolveInputs inputs;
    inputs.width = in.width;
    inputs.height = in.height;
    inputs.length = in.length;
    inputs.cartonLength = in.carton_length;
    inputs.cartonWidth = in.carton_width;
    inputs.cartonHeight = in.carton_height;
    inputs.deeperSearch = deeper_search;
    inputs.wholeContainer = whole_container;
    inputs.number = in.number;
    inputs.side = in.side;
    return engine::solve(inputs);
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
                   25606, engine::LoadingSide::Down});
    set.push_back({"(c) large sweep, slowest", 913, 3062, 13571, 87, 99, 149, 17500, engine::LoadingSide::Right});
    set.push_back({"(c) large sweep, second slowest", 867, 1606, 11285, 91, 75, 106, 19766,
                   engine::LoadingSide::Right});
    // The slowest of later sweeps, once the cut counts had become faster.
    set.push_back({"(c) later sweep, slowest", 801, 1156, 13655, 86, 69, 72, 28770,
                   engine::LoadingSide::Down});
    set.push_back({"(c) later sweep, second slowest", 2249, 1074, 14862, 87, 82, 170, 27157});
    // Spaces a carton or two thick at depth 4: many cartons, every count deep and near the
    // volume, and most cuts of a two-cut count needing both parts counted in full.
    set.push_back({"(c) thin, one carton high, from the right", 2600, 59, 17091, 59, 50, 33, 23889,
                   engine::LoadingSide::Right});
    set.push_back({"(c) thin, one carton wide, from the front", 45, 3200, 16971, 656, 66, 31, 1232,
                   engine::LoadingSide::Front});
    set.push_back({"(c) thin, one carton high, from the floor", 1876, 33, 17026, 103, 50, 30, 6188,
                   engine::LoadingSide::Down});
    set.push_back({"(c) thin sweep, slowest", 1995, 42, 16648, 51, 73, 30, 8486,
                   engine::LoadingSide::Down});
    set.push_back({"(c) thin sweep, second slowest", 2482, 34, 16700, 52, 179, 31, 3865,
                   engine::LoadingSide::Front});
    // Room for two layers across the thin side: the slowest left once one layer was counted
    // on its floor.
    set.push_back({"(c) thin, two cartons high, from the right", 2543, 119, 16637, 58, 115, 40, 9698,
                   engine::LoadingSide::Right});
    set.push_back({"(c) thin, two cartons wide, from the front", 95, 2275, 16481, 191, 68, 42, 6202,
                   engine::LoadingSide::Front});
    // Room across the thin side for two layers, found later.
    set.push_back({"(c) thin, two layers high", 2522, 86, 12307, 55, 64, 34, 16130});
    set.push_back({"(c) thin, two mixed layers high", 1828, 121, 16957, 109, 50, 62, 9863});
    // Found by a local search around those: the count mode's walk down the length meets box
    // after box that holds the number exactly, each with another best cut.
    set.push_back({"(c) thin, two layers high, walk of many boxes", 2524, 85, 12659, 51, 64, 37,
                   16587});
    set.push_back({"(c) thin, two layers wide, walk of many boxes", 92, 3020, 17100, 68, 79, 41,
                   17973});
    set.push_back({"(c) thin, two layers wide, flat carton", 121, 3131, 17024, 50, 117, 60, 17849});
    set.push_back({"(c) thin, two layers high, long carton", 2600, 76, 16996, 466, 68, 37,
                   2495});
    // The slowest of a later local search: the walk ends at a box a millimetre short of the
    // number, whose every cut must be counted, and the plan then counts the box that holds it
    // in full.
    set.push_back({"(c) thin, two layers wide, two full counts", 110, 3175, 17100, 76, 77, 43,
                   17556});
    set.push_back({"(c) thin, two layers high, two full counts", 2396, 70, 12675, 51, 64, 35,
                   18130});
    set.push_back({"(c) thin, two layers high, two full counts, wider carton", 2429, 82, 12565,
                   55, 66, 34, 15512});
    // The slowest of the last local searches, above the aim: the first deeper probe, one step
    // below the shortest length of the level beneath, falls short by a carton or so. Its every
    // cut is counted, and then, for the plan, that length in full.
    set.push_back({"(c) thin, two layers wide, first deeper probe short", 84, 3032, 17098, 64, 80,
                   41, 19203});
    set.push_back({"(c) thin, two layers wide, first deeper probe short, wider space", 113, 3199,
                   17100, 80, 72, 43, 18476});
    set.push_back({"(c) thin, two layers high, from the floor, first deeper probe short", 2396, 98,
                   12698, 51, 57, 35, 20908, engine::LoadingSide::Down});
    // The slowest of the local searches once a packing bound ended most thin-space searches
    // early: here that bound lies some twenty cartons above the counts, so every cut is still
    // counted.
    set.push_back({"(c) thin, two layers wide, packing bound no help", 89, 3026, 17098, 69, 79, 40,
                   18002});
    set.push_back({"(c) thin, two layers wide, packing bound no help, more cartons", 96, 3026,
                   17095, 69, 79, 40, 18106});
    set.push_back({"(c) thin, two layers high, from the right, small cartons", 2598, 74, 13561, 37,
                   33, 64, 31975, engine::LoadingSide::Right});
    // The slowest of the local searches once a search a step below the box that held the
    // number could stop and count that box first: here that box holds ten cartons more than
    // the number, which bounds the parts of the shorter one too loosely to pass many over.
    set.push_back({"(c) thin, two layers wide, the box above holds ten more", 91, 3026, 17088, 69,
                   79, 40, 18063});
    set.push_back({"(c) thin, two layers high, from the floor, flatter carton", 2396, 83, 12698, 57,
                   51, 31, 20908, engine::LoadingSide::Down});
    set.push_back({"(c) thin, two layers wide, first deeper probe short, deeper carton", 113,
                   3199, 17100, 80, 72, 47, 18475});
    set.push_back({"(c) thin, two layers wide, first deeper probe short, flat carton", 95, 2889,
                   16785, 95, 62, 47, 14536, engine::LoadingSide::Down});
    return set;
}

void registerSolve(const std::string& name, const Input& in, bool whole_container,
                   bool deeper_search) {
    const auto run = [in, whole_container, deeper_search](benchmark::State& state) {
        if (std::holds_alternative<engine::Refusal>(solve(in, whole_container, deeper_search))) {
            state.SkipWithError("the solve refuses this input");
            return;
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(solve(in, whole_container, deeper_search));
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
}

void registerAll() {
    for (const Input& in : inputs()) {
        for (bool deeper_search : {false, true}) {
            const std::string suffix = " depth " + std::to_string(engine::searchDepth(deeper_search));
            registerSolve("whole " + in.name + suffix, in, true, deeper_search);
            registerSolve("count " + in.name + suffix, in, false, deeper_search);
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
