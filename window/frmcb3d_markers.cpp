// This-way-up marks on the drawn blocks: on each block face that runs parallel to the
// cartons' height, one triangle per carton cell whose apex points toward the carton's top.
// Faces showing the cartons' length x height side are green, width x height sides white.
//
// The marks of one face are one mesh, handed to the toolkit as the four texts of its data.
#include <array>
#include <optional>

#include "toolkit/number_text.h"
#include "window/frmcb3d.h"
#include "window/marker_mesh.h"

namespace {

enum AxisIndex : int { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

struct BlockFace {
    engine::FaceCode code;
    int axis;
    bool high;
    QLatin1StringView normals;  // the normal of the face's triangles, once per vertex
};

// In the order in which the faces are marked.
constexpr BlockFace kBlockFaces[] = {
    {3, kAxisX, true, QLatin1StringView("0.0 0.0 1, 0.0 0.0 1, 0.0 0.0 1, ")},
    {2, kAxisX, false, QLatin1StringView("0.0 0.0 -1, 0.0 0.0 -1, 0.0 0.0 -1, ")},
    {5, kAxisY, true, QLatin1StringView("0.0 1 0.0, 0.0 1 0.0, 0.0 1 0.0, ")},
    {4, kAxisY, false, QLatin1StringView("0.0 -1 0.0, 0.0 -1 0.0, 0.0 -1 0.0, ")},
    {1, kAxisZ, true, QLatin1StringView("1 0.0 0.0, 1 0.0 0.0, 1 0.0 0.0, ")},
    {0, kAxisZ, false, QLatin1StringView("-1 0.0 0.0, -1 0.0 0.0, -1 0.0 0.0, ")},
};

// Per orientation: the axis of the faces that show the cartons' length x height side (green)
// and of those that show their width x height side (white). The third axis runs along the
// cartons' height and its faces stay unmarked.
struct MarkedAxes {
    int green;
    int white;
};
constexpr MarkedAxes kMarkedAxes[6] = {
    {kAxisZ, kAxisX}, {kAxisX, kAxisZ}, {kAxisY, kAxisX},
    {kAxisY, kAxisZ}, {kAxisX, kAxisY}, {kAxisZ, kAxisY},
};

// The four meshes of a block, in the order of their creation.
enum MarkerMesh : std::size_t { kGreenHigh, kWhiteHigh, kGreenLow, kWhiteLow, kMarkerMeshCount };

std::optional<std::size_t> markerMeshOf(const BlockFace& face, int orientation) {
    const MarkedAxes marked = kMarkedAxes[orientation];
    if (face.axis == marked.green) return face.high ? kGreenHigh : kGreenLow;
    if (face.axis == marked.white) return face.high ? kWhiteHigh : kWhiteLow;
    return std::nullopt;
}

// The axis along which the cartons' height runs: y for orientations 0 and 1, z for 2 and 4,
// x for 3 and 5.
int heightAxis(int orientation) {
    constexpr int kHeightAxes[6] = {kAxisY, kAxisY, kAxisZ, kAxisX, kAxisZ, kAxisX};
    return kHeightAxes[orientation];
}

engine::Pt point(std::int32_t x, std::int32_t y, std::int32_t z) {
    return engine::Pt(engine::wrap16(x), engine::wrap16(y), engine::wrap16(z));
}

// The triangle of one cell relative to the cell's low corner, as P1 (the apex unless said),
// P2, P3. The apex sits in the middle of the cell edge toward the cartons' top (up, or the
// low end of x or z for lying cartons); the base spans the cell 1 mm inside the opposite edge,
// so the marks of cells that follow one another along the arrow stay apart.
std::array<engine::Pt, 3> cellTriangle(int face_axis, int orientation, engine::Pt e) {
    const int up = heightAxis(orientation);
    switch (face_axis) {
    case kAxisX:
        if (up == kAxisY) return {point(0, e.y, e.z / 2), point(0, 1, e.z), point(0, 1, 0)};
        return {point(0, e.y / 2, 0), point(0, e.y, e.z - 1), point(0, 0, e.z - 1)};
    case kAxisY:
        if (up == kAxisZ) return {point(e.x / 2, 0, 0), point(0, 0, e.z - 1), point(e.x, 0, e.z - 1)};
        return {point(0, 0, e.z / 2), point(e.x - 1, 0, e.z), point(e.x - 1, 0, 0)};
    default:
        if (up == kAxisY) return {point(0, 1, 0), point(e.x, 1, 0), point(e.x / 2, e.y, 0)};
        return {point(e.x - 1, 0, 0), point(e.x - 1, e.y, 0), point(0, e.y / 2, 0)};
    }
}

// The points of a triangle in the order written to its mesh: P1, P2, P3 on a high face and
// P1, P3, P2 on a low one.
std::array<engine::Pt, 3> writtenTriangle(const BlockFace& face, int orientation, engine::Pt e) {
    std::array<engine::Pt, 3> triangle = cellTriangle(face.axis, orientation, e);
    if (!face.high) std::swap(triangle[1], triangle[2]);
    return triangle;
}

struct CellGrid {
    std::uint16_t outer;
    std::uint16_t inner;
    engine::Pt outerStep;  // from one cell to the next in the outer loop
    engine::Pt innerStep;
};

// A face's cells: the carton faces of the block's outer layer, the lower of the two other axes
// in the outer loop.
CellGrid cellGrid(int face_axis, engine::Nt n, engine::Pt e) {
    const engine::Pt step_x(e.x, 0, 0);
    const engine::Pt step_y(0, e.y, 0);
    const engine::Pt step_z(0, 0, e.z);
    switch (face_axis) {
    case kAxisX: return {n.ny, n.nz, step_y, step_z};
    case kAxisY: return {n.nx, n.nz, step_x, step_z};
    default: return {n.nx, n.ny, step_x, step_y};
    }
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

// What the texts of one mesh collect while its block is marked.
struct MeshTexts {
    QString normals;
    QString points;
    QString indices;
    std::uint32_t vertices = 0;
};

// Generous lengths of the pieces per triangle, so that one reservation holds a whole face.
constexpr qsizetype kPointsPerTriangle = 3 * (3 * 18 + 2);
constexpr qsizetype kIndicesPerTriangle = 3 * 11;

void reserveForCells(MeshTexts& texts, const BlockFace& face, const CellGrid& grid) {
    const auto cells = static_cast<qsizetype>(std::uint32_t{grid.outer} * grid.inner);
    texts.normals.reserve(texts.normals.size() + cells * face.normals.size());
    texts.points.reserve(texts.points.size() + cells * kPointsPerTriangle);
    texts.indices.reserve(texts.indices.size() + cells * kIndicesPerTriangle);
}

// The normals and the indices of one triangle; its points come from formatVertex.
void appendTriangleData(MeshTexts& texts, const BlockFace& face) {
    texts.normals.append(face.normals);
    for (int k = 0; k < 3; ++k) {
        texts.indices.append(QString::number(texts.vertices + k));
        texts.indices.append(QLatin1Char(' '));
    }
    texts.vertices += 3;
}

// One face's marks into the texts of its mesh; formatVertex(p, face code) writes a point.
template <typename FormatVertex>
void markFace(const engine::Bt& block, engine::Pt e, const BlockFace& face, MeshTexts& texts,
              FormatVertex formatVertex) {
    const CellGrid grid = cellGrid(face.axis, block.counts, e);
    reserveForCells(texts, face, grid);
    const std::array<engine::Pt, 3> triangle = writtenTriangle(face, block.orientation, e);
    forEachCell(block, face, grid, [&](engine::Pt origin) {
        for (engine::Pt corner : triangle) {
            texts.points.append(formatVertex(origin + corner, face.code));
        }
        appendTriangleData(texts, face);
    });
}

// Each text loses the separator after its last item; the mesh parses every text once.
void assignMeshTexts(TMeshData& data, const MeshTexts& texts) {
    data.Normals = takeSubString(texts.normals, 1, texts.normals.size() - 2);
    data.Points = takeSubString(texts.points, 1, texts.points.size() - 2);
    data.TexCoordinates = formatTexCoords(texts.vertices);
    data.TriangleIndices = takeSubString(texts.indices, 1, texts.indices.size() - 1);
}

float pushed(float base, float scale, int outward) {
    const float d = 0.5f * scale;
    if (outward == 0) return base;
    return outward > 0 ? base + d : base - d;
}

// A point maps as the centre of the box that is just that point.
engine::St pointBox(engine::Pt p) { return engine::St(p.x, p.y, p.z, p.x, p.y, p.z); }

}  // namespace

void TFrmCB3::addBlockMarkers(const engine::Bt& block) {
    const engine::Pt e = block.task->orient[static_cast<std::size_t>(block.orientation)];
    std::array<TMesh*, kMarkerMeshCount> meshes{};
    for (TMesh*& mesh : meshes) {
        mesh = new TMesh(scbContainer);
        setupUnitShape(mesh);
    }
    std::array<MeshTexts, kMarkerMeshCount> texts;
    const auto format_vertex = [this](engine::Pt p, engine::FaceCode face) { return formatVertex(p, face); };
    for (const BlockFace& face : kBlockFaces) {
        if (const std::optional<std::size_t> mesh = markerMeshOf(face, block.orientation)) {
            markFace(block, e, face, texts[*mesh], format_vertex);
        }
    }
    for (std::size_t i = 0; i < kMarkerMeshCount; ++i) {
        assignMeshTexts(meshes[i]->Data, texts[i]);
        meshes[i]->setParent(scbContainer);
    }
    meshes[kGreenHigh]->MaterialSource = msGreen;
    meshes[kWhiteHigh]->MaterialSource = msWhite;
    meshes[kGreenLow]->MaterialSource = msGreen;
    meshes[kWhiteLow]->MaterialSource = msWhite;
    markerMeshes1.push_back(meshes[kGreenHigh]);
    markerMeshes3.push_back(meshes[kWhiteHigh]);
    markerMeshes2.push_back(meshes[kGreenLow]);
    markerMeshes4.push_back(meshes[kWhiteLow]);
}

// The push of half a millimetre moves a vertex out of the block along its face's axis and
// rounds it once more; scene X runs with plan z, scene Y and Z against plan y and x.
float TFrmCB3::scenePointX(engine::Pt p, engine::FaceCode face) const {
    return pushed(sceneCentreX(pointBox(p)), scale, face == 1 ? 1 : face == 0 ? -1 : 0);
}

float TFrmCB3::scenePointY(engine::Pt p, engine::FaceCode face) const {
    return pushed(sceneCentreY(pointBox(p)), scale, face == 5 ? -1 : face == 4 ? 1 : 0);
}

float TFrmCB3::scenePointZ(engine::Pt p, engine::FaceCode face) const {
    return pushed(sceneCentreZ(pointBox(p)), scale, face == 3 ? -1 : face == 2 ? 1 : 0);
}

QString TFrmCB3::formatSceneX(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointX(p, face));
}

QString TFrmCB3::formatSceneY(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointY(p, face));
}

QString TFrmCB3::formatSceneZ(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointZ(p, face));
}

QString TFrmCB3::formatVertex(engine::Pt p, engine::FaceCode face) const {
    QString vertex = formatSceneX(p, face);
    vertex.append(QLatin1Char(' '));
    vertex.append(formatSceneY(p, face));
    vertex.append(QLatin1Char(' '));
    vertex.append(formatSceneZ(p, face));
    vertex.append(QLatin1StringView(", "));
    return vertex;
}
