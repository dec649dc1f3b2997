#include "window/block_marks.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/axis.h"
#include "toolkit/mesh.h"
#include "toolkit/number_text.h"
#include "window/marker_mesh.h"

namespace {

using engine::Axis;
using engine::kAxisX;
using engine::kAxisY;
using engine::kAxisZ;

struct BlockFace {
    engine::FaceCode code;
    QLatin1StringView normals;  // the normal of the face's triangles, once per vertex
};

// In the order in which the faces are marked.
constexpr BlockFace kBlockFaces[] = {
    {3, QLatin1StringView("0.0 0.0 1, 0.0 0.0 1, 0.0 0.0 1, ")},
    {2, QLatin1StringView("0.0 0.0 -1, 0.0 0.0 -1, 0.0 0.0 -1, ")},
    {5, QLatin1StringView("0.0 1 0.0, 0.0 1 0.0, 0.0 1 0.0, ")},
    {4, QLatin1StringView("0.0 -1 0.0, 0.0 -1 0.0, 0.0 -1 0.0, ")},
    {1, QLatin1StringView("1 0.0 0.0, 1 0.0 0.0, 1 0.0 0.0, ")},
    {0, QLatin1StringView("-1 0.0 0.0, -1 0.0 0.0, -1 0.0 0.0, ")},
};

// Per orientation: the axis of the faces that show the cartons' length x height side (green),
// of those that show their width x height side (white), and the axis along which the cartons'
// height runs, whose faces stay unmarked.
struct MarkedAxes {
    const Axis& green;
    const Axis& white;
    const Axis& up;
};
constexpr MarkedAxes kMarkedAxes[6] = {
    {kAxisZ, kAxisX, kAxisY}, {kAxisX, kAxisZ, kAxisY}, {kAxisY, kAxisX, kAxisZ},
    {kAxisY, kAxisZ, kAxisX}, {kAxisX, kAxisY, kAxisZ}, {kAxisZ, kAxisY, kAxisX},
};

const MarkedAxes& markedAxesOf(const engine::Bt& block) {
    assert(block.orientation >= 0 && block.orientation < 6);
    return kMarkedAxes[block.orientation];
}

std::optional<std::size_t> markMeshOf(const BlockFace& face, const MarkedAxes& marked) {
    const Axis& axis = engine::axisOfFace(face.code);
    const bool high = engine::isHighFace(face.code);
    if (&axis == &marked.green) return high ? kGreenHigh : kGreenLow;
    if (&axis == &marked.white) return high ? kWhiteHigh : kWhiteLow;
    return std::nullopt;
}

engine::Pt point(std::int32_t x, std::int32_t y, std::int32_t z) {
    return engine::Pt(engine::wrap16(x), engine::wrap16(y), engine::wrap16(z));
}

// The triangle of one cell relative to the cell's low corner, as P1 (the apex unless said),
// P2, P3. The apex sits in the middle of the cell edge toward the cartons' top (up, or the
// low end of x or z for lying cartons); the base spans the cell 1 mm inside the opposite edge,
// so the marks of cells that follow one another along the arrow stay apart.
std::array<engine::Pt, 3> cellTriangle(const Axis& face_axis, const Axis& up, engine::Pt e) {
    if (&face_axis == &kAxisX) {
        if (&up == &kAxisY) return {point(0, e.y, e.z / 2), point(0, 1, e.z), point(0, 1, 0)};
        return {point(0, e.y / 2, 0), point(0, e.y, e.z - 1), point(0, 0, e.z - 1)};
    }
    if (&face_axis == &kAxisY) {
        if (&up == &kAxisZ) return {point(e.x / 2, 0, 0), point(0, 0, e.z - 1), point(e.x, 0, e.z - 1)};
        return {point(0, 0, e.z / 2), point(e.x - 1, 0, e.z), point(e.x - 1, 0, 0)};
    }
    if (&up == &kAxisY) return {point(0, 1, 0), point(e.x, 1, 0), point(e.x / 2, e.y, 0)};
    return {point(e.x - 1, 0, 0), point(e.x - 1, e.y, 0), point(0, e.y / 2, 0)};
}

// The points of a triangle in the order written to its mesh: P1, P2, P3 on a high face and
// P1, P3, P2 on a low one.
std::array<engine::Pt, 3> writtenTriangle(const BlockFace& face, const Axis& up, engine::Pt e) {
    std::array<engine::Pt, 3> triangle = cellTriangle(engine::axisOfFace(face.code), up, e);
    if (!engine::isHighFace(face.code)) std::swap(triangle[1], triangle[2]);
    return triangle;
}

struct CellGrid {
    std::uint16_t outer;
    std::uint16_t inner;
    engine::Pt outerStep;  // from one cell to the next in the outer loop
    engine::Pt innerStep;
};

// One carton extent along the axis, nothing along the others.
engine::Pt stepAlong(const Axis& axis, engine::Pt e) {
    engine::Pt step;
    step.*axis.extent = e.*axis.extent;
    return step;
}

// A face's cells: the carton faces of the block's outer layer, the two other axes in the
// order x, y, z, the first in the outer loop.
CellGrid cellGrid(const Axis& face_axis, engine::Nt n, engine::Pt e) {
    std::array<const Axis*, 2> across{};
    std::size_t found = 0;
    for (const Axis& axis : engine::kAxes) {
        if (&axis != &face_axis) across[found++] = &axis;
    }
    return {n.*across[0]->count, n.*across[1]->count, stepAlong(*across[0], e), stepAlong(*across[1], e)};
}

engine::Pt times(engine::Pt step, std::uint16_t count) {
    return point(step.x * count, step.y * count, step.z * count);
}

// Calls mark(origin) for each cell of the face, in loop order.
template <typename Mark>
void forEachCell(const engine::Bt& block, const BlockFace& face, const CellGrid& grid, Mark mark) {
    const engine::Pt corner = block.region.corner(face.code == 3, face.code == 5, face.code == 1);
    for (std::uint16_t i = 0; i < grid.outer; ++i) {
        const engine::Pt row = corner + times(grid.outerStep, i);
        for (std::uint16_t j = 0; j < grid.inner; ++j) {
            mark(row + times(grid.innerStep, j));
        }
    }
}

// What the texts of one mesh collect while its block is marked, as bytes that the mesh takes
// over without a copy.
struct MeshTexts {
    QByteArray normals;
    QByteArray points;
    QByteArray indices;
    std::uint32_t vertices = 0;
};

// Generous lengths of the pieces per triangle, so that one reservation holds a whole face.
constexpr qsizetype kPointsPerTriangle = 3 * (3 * 18 + 2);
constexpr std::size_t kIndexTextCapacity = 11;  // a 32-bit index and the space after it
constexpr qsizetype kIndicesPerTriangle = 3 * kIndexTextCapacity;

void reserveForCells(MeshTexts& texts, const BlockFace& face, const CellGrid& grid) {
    const auto cells = static_cast<qsizetype>(std::uint32_t{grid.outer} * grid.inner);
    texts.normals.reserve(texts.normals.size() + cells * face.normals.size());
    texts.points.reserve(texts.points.size() + cells * kPointsPerTriangle);
    texts.indices.reserve(texts.indices.size() + cells * kIndicesPerTriangle);
}

// The normals and the indices of one triangle; its points come from formatVertex.
void appendTriangleData(MeshTexts& texts, const BlockFace& face) {
    texts.normals.append(face.normals.data(), face.normals.size());
    char indices[kIndicesPerTriangle];
    char* end = indices;
    for (std::uint32_t k = 0; k < 3; ++k) {
        end = std::to_chars(end, end + kIndexTextCapacity, texts.vertices + k).ptr;
        *end++ = ' ';
    }
    texts.indices.append(indices, end - indices);
    texts.vertices += 3;
}

// The texts of one scene coordinate of a face's vertices, each formatted once: a scene
// coordinate follows one plan coordinate, of which the many cells of a face share few values.
class CoordinateTexts {
public:
    using Coordinate = float (SceneMapping::*)(engine::Pt, engine::FaceCode) const;

    // The vertices' plan coordinates on `axis` lie within the region's span on it.
    CoordinateTexts(const SceneMapping& mapping, engine::FaceCode face, Coordinate coordinate,
                    const Axis& axis, const engine::St& region)
        : mapping_(mapping), face_(face), coordinate_(coordinate), axis_(axis),
          low_(region.*axis.low),
          texts_(static_cast<std::size_t>(std::max(0, region.*axis.high - region.*axis.low + 1))) {}

    // FloatToStr of the coordinate.
    const QByteArray& of(engine::Pt p) {
        const int slot = p.*axis_.extent - low_;
        if (slot < 0 || static_cast<std::size_t>(slot) >= texts_.size()) {
            outside_ = format(p);
            return outside_;
        }
        QByteArray& text = texts_[static_cast<std::size_t>(slot)];
        if (text.isNull()) text = format(p);
        return text;
    }

private:
    QByteArray format(engine::Pt p) const {
        char text[kFloatTextCapacity];
        return QByteArray(text, writeFloatText(text, (mapping_.*coordinate_)(p, face_)) - text);
    }

    const SceneMapping& mapping_;
    engine::FaceCode face_;
    Coordinate coordinate_;
    const Axis& axis_;
    int low_;
    std::vector<QByteArray> texts_;
    QByteArray outside_;
};

// One face's marks into the texts of its mesh; each vertex reads as formatVertex writes it.
void markFace(const engine::Bt& block, const SceneMapping& mapping, const BlockFace& face, MeshTexts& texts) {
    const engine::Pt e = engine::cartonExtent(block);
    const CellGrid grid = cellGrid(engine::axisOfFace(face.code), block.counts, e);
    reserveForCells(texts, face, grid);
    const std::array<engine::Pt, 3> triangle =
        writtenTriangle(face, markedAxesOf(block).up, e);
    CoordinateTexts x(mapping, face.code, &SceneMapping::scenePointX, kAxisZ, block.region);
    CoordinateTexts y(mapping, face.code, &SceneMapping::scenePointY, kAxisY, block.region);
    CoordinateTexts z(mapping, face.code, &SceneMapping::scenePointZ, kAxisX, block.region);
    forEachCell(block, face, grid, [&](engine::Pt origin) {
        for (engine::Pt corner : triangle) {
            const engine::Pt p = origin + corner;
            appendVertexText(texts.points, x.of(p), y.of(p), z.of(p));
        }
        appendTriangleData(texts, face);
    });
}

// Each text loses the separator after its last item; the mesh parses every text once.
void assignMeshTexts(TMeshData& data, MeshTexts& texts) {
    texts.normals.chop(2);
    texts.points.chop(2);
    texts.indices.chop(1);
    data.Normals = std::move(texts.normals);
    data.Points = std::move(texts.points);
    data.TexCoordinates = formatTexCoords(texts.vertices);
    data.TriangleIndices = std::move(texts.indices);
}

}  // namespace

BlockMarks makeBlockMarks(const engine::Bt& block, const SceneMapping& mapping, TFmxObject* outline,
                          const MarkColours& colours) {
    BlockMarks meshes{};
    for (TMesh*& mesh : meshes) {
        mesh = new TMesh(outline);
        setupUnitShape(mesh);
    }
    std::array<MeshTexts, kMarkMeshCount> texts;
    for (const BlockFace& face : kBlockFaces) {
        if (const std::optional<std::size_t> mesh = markMeshOf(face, markedAxesOf(block))) {
            markFace(block, mapping, face, texts[*mesh]);
        }
    }
    for (std::size_t i = 0; i < kMarkMeshCount; ++i) {
        assignMeshTexts(meshes[i]->Data, texts[i]);
        meshes[i]->setParent(outline);
    }
    meshes[kGreenHigh]->MaterialSource = colours.green;
    meshes[kWhiteHigh]->MaterialSource = colours.white;
    meshes[kGreenLow]->MaterialSource = colours.green;
    meshes[kWhiteLow]->MaterialSource = colours.white;
    return meshes;
}

MarksKey marksKeyOf(const engine::Bt& block) {
    return {block.region, block.counts, block.orientation,
            engine::cartonExtent(block)};
}
