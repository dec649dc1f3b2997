// Mouse buttons and held keys as the 3D form's mouse handlers receive them.
#pragma once

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of TShiftFlag values; test with `shift & ssLeft`.
using TShiftState = unsigned;

enum TShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
};
