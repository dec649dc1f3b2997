// Wheel deltas gathered into whole notches. A mouse sends a notch of 120 at a time; a
// touchpad or a fine-grained wheel sends many small deltas that only together make one.
#pragma once

#include <cstdint>

inline constexpr int kWheelNotch = 120;

struct WheelNotches {
    // The delta of the whole notches gathered, a multiple of kWheelNotch, to apply now.
    std::int64_t whole = 0;
    // The rest, below a notch, kept for the next delta.
    int pending = 0;
};

// Adds `delta` to what is pending. A delta against the direction of the pending rest drops
// that rest first, so turning back starts from nothing.
WheelNotches gatherWheelDelta(int pending, int delta);
