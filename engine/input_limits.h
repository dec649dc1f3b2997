// The limits of a solve's inputs: what the checks before the engine accept, and the largest
// space that a task's tables cover.
#pragma once

#include <cstdint>

namespace engine {

// Largest accepted size of the space or the carton, in millimetres.
inline constexpr double kMaxDimension = 32000;
// Carton numbers and count estimates must fit the engine's unsigned 16-bit counts.
inline constexpr std::int64_t kMaxCartonCount = 65535;

// The table maxima of a solve's task: the largest space width, height and length, up to which
// the reachable-length tables are built.
inline constexpr std::int16_t kTableMaxWidth = 2600;
inline constexpr std::int16_t kTableMaxHeight = 3200;
inline constexpr std::int16_t kTableMaxLength = 17100;

// True exactly when 0 < x <= 32000; NaN fails.
bool isValidDimension(double x);

// True exactly when 1 <= n <= 65535; NaN fails.
bool isValidCartonNumber(double n);

// The smallest of the three.
double pickSmallest(double a, double b, double c);

// An upper bound of the cartons that a w x h x l space holds when the smallest carton side is
// m: every carton contains a cube of side m. The quotients are truncated and multiplied in
// 64 bits. Needs every value to pass isValidDimension.
std::int64_t estimateCartonCount(double w, double h, double l, double m);

}  // namespace engine
