// Reading pictures of the viewport in the GUI tests, and keeping them for a person to look at.
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>

inline bool isNear(QRgb pixel, QRgb colour, int tolerance) {
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// The pixels inside `area` that pass the test.
template <typename PixelTest>
int countPixelsWhere(const QImage& image, QRect area, PixelTest test) {
    area = area.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The pixels of the whole image within `tolerance` of `colour` on every channel.
inline int countPixels(const QImage& image, QRgb colour, int tolerance) {
    return countPixelsWhere(image, image.rect(),
                            [&](QRgb pixel) { return isNear(pixel, colour, tolerance); });
}

// The pixels of two pictures of one size that differ by more than `tolerance` on a channel.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += isNear(a.pixel(x, y), b.pixel(x, y), tolerance) ? 0 : 1;
    }
    return count;
}

// Saves the picture as `name` in $SCREENSHOT_DIR, when it is set, for a person to look at.
inline void saveForReview(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        image.save(dir + QStringLiteral("/") + name);
    }
}
