// Helpers of the orientation-mark meshes, whose data the toolkit takes as texts.
#pragma once

#include <cstdint>

#include <QString>

class TShape3D;

// Makes a shape use its vertices as given, in its parent's frame, and draw both sides of every
// triangle: WrapMode Original, Width, Height and Depth 1, TwoSide.
void setupUnitShape(TShape3D* shape);

// The TexCoordinates text of a mesh of `count` vertices: "0 0, 1 0, 0.5 1" for every started
// group of three vertices, joined by ", "; empty for 0.
QString formatTexCoords(std::uint32_t count);

// `count` characters of `text` from the 1-based `index` (fewer at the end of the text); empty
// when count < 1 or index lies beyond the text. An index below 1 counts from the first
// character.
QString takeSubString(const QString& text, qsizetype index, qsizetype count);
