// The limits that every solve checks before the engine runs.
#pragma once

#include <cstdint>

// Largest accepted size of the space or the carton, in millimetres.
inline constexpr double kMaxDimension = 32000;
// Carton numbers and count estimates must fit the engine's unsigned 16-bit counts.
inline constexpr std::int64_t kMaxCartonCount = 65535;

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
