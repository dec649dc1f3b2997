// The picture of a 3D text: white glyphs on a transparent ground, laid out in the text's box.
#pragma once

#include <QImage>
#include <QString>

// The text centred in a box of width x height scene units and wrapped at word ends, its font
// `font_size` scene units high. A null image when the box or the font has no positive size.
QImage textImage(const QString& text, float font_size, float width, float height);
