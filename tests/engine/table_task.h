// A carton task as every solve makes it: its tables reach the table maxima.
#pragma once

#include <cstdint>

#include "engine/input_limits.h"
#include "engine/task.h"

namespace engine_test {

inline engine::T tableTask(std::int16_t length, std::int16_t width, std::int16_t height,
                           bool upright, bool noSearch = false) {
    return engine::T(length, width, height, upright, engine::kTableMaxWidth,
                     engine::kTableMaxHeight, engine::kTableMaxLength, noSearch);
}

}  // namespace engine_test
