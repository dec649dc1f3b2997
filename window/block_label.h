// The text of a block's check box in the block list.
#pragma once

#include <QString>

#include "engine/block.h"

// "cartons = along the length x along the width x along the height", the carton count
// (unsigned 16 bits) padded on the left so that counts below 1000 line up.
QString formatBlockLabel(const engine::Bt& block);
