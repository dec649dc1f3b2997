#include "window/wheel_notches.h"

WheelNotches gatherWheelDelta(int pending, int delta) {
    const bool turned_back = (pending > 0 && delta < 0) || (pending < 0 && delta > 0);
    const std::int64_t gathered = std::int64_t{turned_back ? 0 : pending} + delta;
    // Division truncates toward zero, so the rest keeps the sign of the turn.
    const std::int64_t whole = gathered / kWheelNotch * kWheelNotch;
    return {whole, static_cast<int>(gathered - whole)};
}
