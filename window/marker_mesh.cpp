/*
 * Prepares mark shapes and builds and trims the texts that mark meshes take as their data.
 */
#include "window/marker_mesh.h"

#include <algorithm>

#include "toolkit/shape3d.h"

void setupUnitShape(TShape3D* shape) {
    shape->WrapMode = TMeshWrapMode::Original;
    shape->Width = 1;
    shape->Height = 1;
    shape->Depth = 1;
    shape->TwoSide = true;
}

QString formatTexCoords(std::uint32_t count) {
    static constexpr QLatin1StringView kTriangle("0 0, 1 0, 0.5 1, ");
    // Rounds up: 4 vertices give two triangle groups, 6 give two, and 0 gives none.
    const std::uint32_t triangles = count / 3 + (count % 3 != 0 ? 1 : 0);
    QString text;
    text.reserve(static_cast<qsizetype>(triangles) * kTriangle.size());
    for (std::uint32_t i = 0; i < triangles; ++i) {
        text.append(kTriangle);
    }
    // Drops the trailing ", " by taking size-2 characters from 1; an empty text gives count -2, so
    // the result stays empty.
    return takeSubString(text, 1, text.size() - 2);
}

QString takeSubString(const QString& text, qsizetype index, qsizetype count) {
    if (count < 1 || index > text.size()) {
        return {};
    }
    const qsizetype from = std::max<qsizetype>(index, 1) - 1;
    return text.mid(from, std::min(count, text.size() - from));
}
