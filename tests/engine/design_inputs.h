// The window's design values as solve inputs: space 12014 x 2337 x 2388 mm (length x width x
// height), carton 685 x 548 x 489 mm, both options off, whole-container mode.
#pragma once

#include "engine/solve.h"

namespace engine_test {

inline engine::SolveInputs designInputs() {
    engine::SolveInputs in;
    in.width = 2337;
    in.height = 2388;
    in.length = 12014;
    in.cartonLength = 685;
    in.cartonWidth = 548;
    in.cartonHeight = 489;
    return in;
}

// The same values in count mode.
inline engine::SolveInputs designInputs(double number, engine::LoadingSide side) {
    engine::SolveInputs in = designInputs();
    in.wholeContainer = false;
    in.number = number;
    in.side = side;
    return in;
}

}  // namespace engine_test
