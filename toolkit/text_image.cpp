#include "toolkit/text_image.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>

namespace {

// Texture pixels per scene unit, and the longest texture side: sharp enough for texts a few
// units across, and small whatever a text's box is.
constexpr float kPixelsPerUnit = 96;
constexpr float kLongestSide = 1024;
// The stems of a regular-weight font are about a tenth of its height.
constexpr float kStrokeShareOfFont = 0.1f;

bool positive(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

TextImage textImage(const QString& text, float font_size, float width, float height) {
    if (!positive(font_size) || !positive(width) || !positive(height)) return {};
    const float pixels_per_unit = std::min(kPixelsPerUnit, kLongestSide / std::max(width, height));
    const int image_width = std::max(1, static_cast<int>(std::ceil(width * pixels_per_unit)));
    const int image_height = std::max(1, static_cast<int>(std::ceil(height * pixels_per_unit)));
    QImage image(image_width, image_height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    const int font_pixels = std::max(
        1, static_cast<int>(
               std::lround(std::min(font_size, 4 * std::max(width, height)) * pixels_per_unit)));
    QFont font;
    font.setPixelSize(font_pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.end();
    return {image, font_pixels * kStrokeShareOfFont};
}
