// A triangle mesh whose data is given as four texts.
//
// Each text holds numbers separated by spaces and commas (any mix, any number of them), with
// "." as the decimal point whatever the locale. Assigning a text parses it at once; a text
// that is not entirely such numbers leaves that property without values. Vertex i of `Points`
// takes normal i and texture pair i; `TriangleIndices` count the vertices of `Points` from 0,
// three per triangle. A triangle that names a missing vertex is not drawn, and a vertex
// without a normal is lit with its triangle's own normal.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "toolkit/shape3d.h"

// One text property of a mesh: the text as assigned and the numbers read from it. The text is
// kept as UTF-8, so a text built as bytes is taken and read where it is, without a copy.
template <typename Number>
class MeshText {
public:
    MeshText& operator=(const QString& text);
    MeshText& operator=(QByteArray utf8);
    MeshText& operator=(const char* utf8);

    QString text() const { return QString::fromUtf8(text_); }
    const std::vector<Number>& values() const { return values_; }
    // Grows on every assignment and is never shared by two assignments anywhere in the
    // program, so a renderer's cached copy is stale exactly when this differs.
    std::uint64_t revision() const { return revision_; }

private:
    QByteArray text_;
    std::vector<Number> values_;
    std::uint64_t revision_ = 0;
};

extern template class MeshText<float>;
extern template class MeshText<std::uint32_t>;

class TMeshData {
public:
    MeshText<float> Points;          // x y z per vertex
    MeshText<float> Normals;         // x y z per vertex
    MeshText<float> TexCoordinates;  // u v per vertex
    MeshText<std::uint32_t> TriangleIndices;

    // Whole vertices in Points; a trailing incomplete triple is ignored.
    std::size_t vertexCount() const { return Points.values().size() / 3; }
    // The newest revision of the four texts.
    std::uint64_t revision() const;
};

// A mesh shape; see TShape3D::WrapMode and TwoSide for how its vertices are placed and drawn.
class TMesh : public TShape3D {
public:
    using TShape3D::TShape3D;

    TMeshData Data;
};
