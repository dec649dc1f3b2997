// Readable engine values in GoogleTest failure messages, for every test that compares them.
#pragma once

#include <ostream>

#include "engine/value_types.h"

namespace engine {

inline void PrintTo(const Pt& p, std::ostream* os) {
    *os << "Pt(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline void PrintTo(const Nt& n, std::ostream* os) {
    *os << "Nt(" << n.nx << ", " << n.ny << ", " << n.nz << ")";
}

inline void PrintTo(const St& s, std::ostream* os) {
    *os << "St(" << s.x0 << ", " << s.y0 << ", " << s.z0 << ", " << s.x1 << ", " << s.y1 << ", "
        << s.z1 << ")";
}

}  // namespace engine
