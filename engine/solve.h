// One solve from the inputs as a user gives them: the checks that keep every count of the
// engine within 16 bits, then the carton task, the quantity request, the space and the plan.
#pragma once

#include <memory>
#include <variant>

#include "engine/loading_order.h"
#include "engine/plan.h"
#include "engine/task.h"

namespace engine {

struct SolveInputs {
    // The space, x along the width, y up, z along the length, and the carton, in millimetres.
    double width = 0;
    double height = 0;
    double length = 0;
    double cartonLength = 0;
    double cartonWidth = 0;
    double cartonHeight = 0;
    bool upright = false;
    bool deeperSearch = false;
    // Whole-container mode fills the space, and its total is the number: the number and the
    // loading side are read in count mode only.
    bool wholeContainer = true;
    double number = 0;
    LoadingSide side = LoadingSide::Right;
};

// A size outside 1..32000 mm or, in count mode, a number outside 1..65535; or a space that
// might hold more than 65535 cartons of the smallest carton side.
enum class Refusal { OutOfRange, CountLimit };

// What an accepted solve leaves. The plan's blocks and the request point at the task, which
// stays in place when the solution moves.
struct Solution {
    std::unique_ptr<T> task;
    // In count mode the number asked for; in whole-container mode the plan's total.
    std::unique_ptr<Kt> request;
    std::unique_ptr<St> space;
    // Without empty blocks, lined-up blocks merged; in loading order in count mode.
    Plan plan;
};

using SolveResult = std::variant<Refusal, Solution>;

constexpr int searchDepth(bool deeperSearch) { return deeperSearch ? 4 : 3; }

SolveResult solve(const SolveInputs& inputs);

}  // namespace engine
