/*
 * Checks a solve's inputs against the engine's limits, and bounds a space's carton count by its
 * volume.
 */
#include "engine/input_limits.h"

#include <algorithm>

namespace engine {

bool isValidDimension(double x) { return x > 0 && x <= kMaxDimension; }

bool isValidCartonNumber(double n) { return n >= 1 && n <= static_cast<double>(kMaxCartonCount); }

double pickSmallest(double a, double b, double c) { return std::min({a, b, c}); }

std::int64_t estimateCartonCount(double w, double h, double l, double m) {
    // The cast truncates toward zero, so an extent shorter than m gives 0.
    const auto fits = [m](double extent) { return static_cast<std::int64_t>(extent / m); };
    return fits(w) * fits(h) * fits(l);
}

}  // namespace engine
