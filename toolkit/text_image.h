// The picture of a 3D text: white glyphs on a transparent ground, laid out in the text's box.
#pragma once

#include <QImage>
#include <QString>

struct TextImage {
    QImage image;
    // About how wide the glyphs' strokes are, in the picture's pixels.
    float stroke_pixels = 0;
};

// The text centred in a box of width x height scene units and wrapped at word ends, its font
// `font_size` scene units high. A null image when the box or the font has no positive size.
TextImage textImage(const QString& text, float font_size, float width, float height);
