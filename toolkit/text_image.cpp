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

bool positive(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

QImage textImage(const QString& text, float font_size, float width, float height) {
    if (!positive(font_size) || !positive(width) || !positive(height)) return {};
    const float pixels_per_unit = std::min(kPixelsPerUnit, kLongestSide / std::max(width, height));
    const int image_width = std::max(1, static_cast<int>(std::ceil(width * pixels_per_unit)));
    const int image_height = std::max(1, static_cast<int>(std::ceil(height * pixels_per_unit)));
    QImage image(image_width, image_height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QFont font;
    font.setPixelSize(std::max(
        1, static_cast<int>(
               std::lround(std::min(font_size, 4 * std::max(width, height)) * pixels_per_unit))));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}
