// Surface materials that shapes refer to through `TShape3D::MaterialSource`.
//
// Colours are ARGB (0xAARRGGBB). A light material is shaded with the Phong model
// (emissive + ambient + diffuse * lambert + specular * highlight^Shininess); a colour material
// is one flat, unlit colour.
#pragma once

#include <cstdint>

#include "toolkit/scene_object.h"

using TAlphaColor = std::uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
}  // namespace TAlphaColors

class TMaterialSource : public TFmxObject {
public:
    using TFmxObject::TFmxObject;
};

class TLightMaterialSource : public TMaterialSource {
public:
    using TMaterialSource::TMaterialSource;

    TAlphaColor Diffuse = TAlphaColors::White;
    TAlphaColor Ambient = 0xFF202020;
    TAlphaColor Emissive = TAlphaColors::Black;
    TAlphaColor Specular = 0xFF606060;
    int Shininess = 30;
};

class TColorMaterialSource : public TMaterialSource {
public:
    using TMaterialSource::TMaterialSource;

    TAlphaColor Color = TAlphaColors::White;
};
