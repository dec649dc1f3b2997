// Reading and keeping pictures of the window in the tests.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>

inline bool isNear(QRgb pixel, QRgb colour, int tolerance) {
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// The pixels of the image that pass the test.
template <typename PixelTest>
int countPixelsWhere(const QImage& image, PixelTest test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

inline int countPixels(const QImage& image, QRgb colour, int tolerance) {
    return countPixelsWhere(image, [&](QRgb pixel) { return isNear(pixel, colour, tolerance); });
}

// Saves the picture in $CUBELLO_SCREENSHOT_DIR, when it is set, for a person to look at.
inline void saveForReview(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("CUBELLO_SCREENSHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        image.save(dir + QStringLiteral("/") + name);
    }
}
