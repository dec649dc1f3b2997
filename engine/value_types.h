// Value types of the packing engine: points, extents, carton counts, corners and boxes.
//
// Lengths are whole millimetres in signed 16-bit fields, counts are unsigned 16-bit.
// Sums and differences of lengths wrap modulo 65536 on purpose; products of counts are
// 32-bit and volumes 64-bit. Every wrap is an explicit conversion, never signed overflow.
#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// A face of a box: 0 z-low, 1 z-high, 2 x-low, 3 x-high, 4 y-low (floor), 5 y-high.
// As a slab selector it names the slab at that face; as a loading direction it means
// loading starts at the opposite face (code ^ 1) and advances toward this one.
using FaceCode = int;

// A point or an extent in millimetres: x along the width, y up, z along the length.
struct Pt {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;

    constexpr Pt() = default;
    constexpr Pt(std::int16_t x_, std::int16_t y_, std::int16_t z_) : x(x_), y(y_), z(z_) {}
    friend constexpr bool operator==(Pt, Pt) = default;
};

// Carton counts along x, y and z.
struct Nt {
    std::uint16_t nx = 0;
    std::uint16_t ny = 0;
    std::uint16_t nz = 0;

    constexpr Nt() = default;
    constexpr Nt(std::uint16_t nx_, std::uint16_t ny_, std::uint16_t nz_) : nx(nx_), ny(ny_), nz(nz_) {}
    friend constexpr bool operator==(Nt, Nt) = default;

    // Products of the 16-bit counts, exact in 32 bits.
    constexpr std::uint32_t count() const { return std::uint32_t{nx} * ny * nz; }
    constexpr std::uint32_t countXY() const { return std::uint32_t{nx} * ny; }
    constexpr std::uint32_t countYZ() const { return std::uint32_t{ny} * nz; }
    constexpr std::uint32_t countZX() const { return std::uint32_t{nz} * nx; }
};

// A corner of a box: per axis false for the low end, true for the high end.
struct Qt {
    bool fx;
    bool fy;
    bool fz;

    constexpr Qt(bool fx_, bool fy_, bool fz_) : fx(fx_), fy(fy_), fz(fz_) {}
};

constexpr std::int16_t wrap16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Componentwise 16-bit sum; wraps modulo 65536.
constexpr Pt operator+(Pt a, Pt b) {
    return Pt(wrap16(a.x + b.x), wrap16(a.y + b.y), wrap16(a.z + b.z));
}

// Carton extent times counts: the extent of a block. The 32-bit product keeps its low 16 bits.
constexpr Pt operator*(Pt p, Nt n) {
    return Pt(wrap16(std::int32_t{p.x} * n.nx), wrap16(std::int32_t{p.y} * n.ny),
              wrap16(std::int32_t{p.z} * n.nz));
}

// How many extents b fit along each axis of a: truncated quotients, low 16 bits unsigned.
// Every component of b must be non-zero.
constexpr Nt operator/(Pt a, Pt b) {
    assert(b.x != 0 && b.y != 0 && b.z != 0);
    return Nt(static_cast<std::uint16_t>(std::int32_t{a.x} / b.x),
              static_cast<std::uint16_t>(std::int32_t{a.y} / b.y),
              static_cast<std::uint16_t>(std::int32_t{a.z} / b.z));
}

// An axis-aligned box from (x0, y0, z0) to (x1, y1, z1). Users keep low <= high;
// a zero extent on an axis is an ordinary empty slab.
struct St {
    std::int16_t x0 = 0;
    std::int16_t y0 = 0;
    std::int16_t z0 = 0;
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t z1 = 0;

    constexpr St() = default;
    constexpr St(std::int16_t x0_, std::int16_t y0_, std::int16_t z0_, std::int16_t x1_,
                 std::int16_t y1_, std::int16_t z1_)
        : x0(x0_), y0(y0_), z0(z0_), x1(x1_), y1(y1_), z1(z1_) {}
    friend constexpr bool operator==(const St&, const St&) = default;

    // Edge lengths as 16-bit differences (they wrap like every 16-bit length).
    constexpr std::int16_t dx() const { return wrap16(x1 - x0); }
    constexpr std::int16_t dy() const { return wrap16(y1 - y0); }
    constexpr std::int16_t dz() const { return wrap16(z1 - z0); }
    constexpr Pt size() const { return Pt(dx(), dy(), dz()); }

    // Centre with each exact sum halved toward zero (-3 halves to -1).
    constexpr Pt centre() const {
        return Pt(wrap16((x0 + x1) / 2), wrap16((y0 + y1) / 2), wrap16((z0 + z1) / 2));
    }

    // Volume from the exact differences; a real container passes 2^32 mm^3.
    constexpr std::int64_t volume() const {
        return std::int64_t{x1 - x0} * (y1 - y0) * (z1 - z0);
    }

    constexpr Pt corner(bool fx, bool fy, bool fz) const {
        return Pt(fx ? x1 : x0, fy ? y1 : y0, fz ? z1 : z0);
    }

    // The slab of thickness t at a face (not clamped); any other code gives St().
    constexpr St slab(FaceCode face, std::int16_t t) const {
        switch (face) {
        case 0: return St(x0, y0, z0, x1, y1, wrap16(z0 + t));
        case 1: return St(x0, y0, wrap16(z1 - t), x1, y1, z1);
        case 2: return St(x0, y0, z0, wrap16(x0 + t), y1, z1);
        case 3: return St(wrap16(x1 - t), y0, z0, x1, y1, z1);
        case 4: return St(x0, y0, z0, x1, wrap16(y0 + t), z1);
        case 5: return St(x0, wrap16(y1 - t), z0, x1, y1, z1);
        default: return St();
        }
    }

    // A box of extent s in the anchor's corner; not clamped to this box.
    constexpr St placeAtCorner(Qt anchor, Pt s) const {
        const auto lo = [](bool high, std::int16_t a, std::int16_t b, std::int16_t e) {
            return high ? wrap16(b - e) : a;
        };
        const auto hi = [](bool high, std::int16_t a, std::int16_t b, std::int16_t e) {
            return high ? b : wrap16(a + e);
        };
        return St(lo(anchor.fx, x0, x1, s.x), lo(anchor.fy, y0, y1, s.y), lo(anchor.fz, z0, z1, s.z),
                  hi(anchor.fx, x0, x1, s.x), hi(anchor.fy, y0, y1, s.y), hi(anchor.fz, z0, z1, s.z));
    }
};

}  // namespace engine
