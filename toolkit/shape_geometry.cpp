/*
 * Builds interleaved vertex arrays for the unit cube, cone, wire-cube edges and text quad. It also
 * turns a mesh's point, normal, texture and index lists into that layout, and bakes many placed
 * copies of one unit shape into a single array. addVertex is the one writer of the 8-float layout,
 * so every producer agrees with kFloatsPerVertex. The unit shapes are plain triangle or line
 * lists; only meshArrays yields indices. placedCopies treats each model as a turn times a per-axis
 * scale, which is what lets a per-column factor replace the inverse transpose for normals.
 */
#include "toolkit/shape_geometry.h"

#include <array>
#include <cmath>
#include <numbers>

#include "toolkit/mesh.h"

namespace {

using Vec3 = std::array<float, 3>;

// Segments of the cone's side: smooth enough at the sizes arrow heads are drawn.
constexpr int kConeSegments = 32;

// Two triangles of a cube face's corners, counter-clockwise seen from outside: the side the
// renderer keeps. The corners run the same way on both faces of an axis, so the orders differ.
constexpr std::array<std::size_t, 6> kHighFaceOrder{0, 1, 2, 0, 2, 3};
constexpr std::array<std::size_t, 6> kLowFaceOrder{0, 2, 1, 0, 3, 2};

// Appends position, normal, then u and v. The texture coordinates default to 0 for shapes that are
// never textured.
void addVertex(std::vector<float>& out, Vec3 position, Vec3 normal, float u = 0, float v = 0) {
    out.insert(out.end(),
               {position[0], position[1], position[2], normal[0], normal[1], normal[2], u, v});
}

// One face of the unit cube: the axis it faces and its sign.
void addCubeFace(std::vector<float>& out, int axis, float sign) {
    // The face's plane is spanned by the other two axes in cyclic order: X uses Y then Z, Y uses Z
    // then X, and Z uses X then Y.
    const int u_axis = (axis + 1) % 3;
    const int v_axis = (axis + 2) % 3;
    Vec3 normal{0, 0, 0};
    normal[axis] = sign;
    // Every corner lies on the face's plane at 0.5 * sign along axis, with u and v given in the
    // other two axes.
    auto corner = [&](float u, float v) {
        Vec3 p{0, 0, 0};
        p[axis] = 0.5f * sign;
        p[u_axis] = u;
        p[v_axis] = v;
        return p;
    };
    const std::array<Vec3, 4> quad{corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f),
                                   corner(-0.5f, 0.5f)};
    // Six vertices per face times six faces makes 36 vertices, or 288 floats. Each vertex repeats
    // its face's flat normal.
    for (std::size_t i : sign > 0 ? kHighFaceOrder : kLowFaceOrder) addVertex(out, quad[i], normal);
}

// Gives a rim point of radius 0.5 at the segment's angle. Segment 32 lands on 2π, the same point
// as segment 0, which closes the ring.
Vec3 conePoint(int segment, float y) {
    const double angle = 2 * std::numbers::pi * segment / kConeSegments;
    return {0.5f * static_cast<float>(std::cos(angle)), y,
            0.5f * static_cast<float>(std::sin(angle))};
}

// The side's normal leans toward -Y: radius 0.5 over height 1.
Vec3 coneSideNormal(double angle) {
    // The vector (cos, -0.5, sin) is perpendicular to the slope (0.5 cos, 1, 0.5 sin) that runs
    // from the apex to the rim. Its length is sqrt(1 + 0.25), so this factor makes it unit length.
    const float scale = 1.0f / std::sqrt(1.25f);
    return {static_cast<float>(std::cos(angle)) * scale, -0.5f * scale,
            static_cast<float>(std::sin(angle)) * scale};
}

}  // namespace

std::vector<float> unitCubeTriangles() {
    std::vector<float> out;
    for (int axis = 0; axis < 3; ++axis) {
        addCubeFace(out, axis, 1);
        addCubeFace(out, axis, -1);
    }
    return out;
}

std::vector<float> unitConeTriangles() {
    std::vector<float> out;
    const Vec3 apex{0, -0.5f, 0};
    const Vec3 base_centre{0, 0.5f, 0};
    for (int i = 0; i < kConeSegments; ++i) {
        // The apex takes the normal at the segment's middle angle, while each rim vertex takes the
        // normal at its own angle. Neighbouring segments therefore share rim normals and the side
        // shades smoothly.
        const double mid = 2 * std::numbers::pi * (i + 0.5) / kConeSegments;
        const double step = 2 * std::numbers::pi / kConeSegments;
        // Counter-clockwise seen from outside, the side the renderer keeps.
        addVertex(out, apex, coneSideNormal(mid));
        addVertex(out, conePoint(i, 0.5f), coneSideNormal(mid - step / 2));
        addVertex(out, conePoint(i + 1, 0.5f), coneSideNormal(mid + step / 2));
        // The base triangle of the same segment lists its rim points in reverse order, and all
        // three of its vertices face +Y. Each segment adds 6 vertices, 192 in all.
        addVertex(out, base_centre, {0, 1, 0});
        addVertex(out, conePoint(i + 1, 0.5f), {0, 1, 0});
        addVertex(out, conePoint(i, 0.5f), {0, 1, 0});
    }
    return out;
}

// For each axis, the four edges parallel to it sit at the corners (u, v) = ±0.5: 3 × 4 = 12 edges,
// 24 line ends. The edges have zero normals.
std::vector<float> unitCubeEdges() {
    std::vector<float> out;
    for (int axis = 0; axis < 3; ++axis) {
        const int u_axis = (axis + 1) % 3;
        const int v_axis = (axis + 2) % 3;
        for (float u : {-0.5f, 0.5f}) {
            for (float v : {-0.5f, 0.5f}) {
                Vec3 from{0, 0, 0};
                from[u_axis] = u;
                from[v_axis] = v;
                Vec3 to = from;
                from[axis] = -0.5f;
                to[axis] = 0.5f;
                addVertex(out, from, {0, 0, 0});
                addVertex(out, to, {0, 0, 0});
            }
        }
    }
    return out;
}

std::vector<float> unitQuadTriangles() {
    std::vector<float> out;
    // Two triangles share the diagonal from (-0.5, -0.5) to (0.5, 0.5). Texture u runs with x and
    // v runs with y.
    const Vec3 normal{0, 0, -1};
    addVertex(out, {-0.5f, -0.5f, 0}, normal, 0, 0);
    addVertex(out, {0.5f, -0.5f, 0}, normal, 1, 0);
    addVertex(out, {0.5f, 0.5f, 0}, normal, 1, 1);
    addVertex(out, {-0.5f, -0.5f, 0}, normal, 0, 0);
    addVertex(out, {0.5f, 0.5f, 0}, normal, 1, 1);
    addVertex(out, {-0.5f, 0.5f, 0}, normal, 0, 1);
    return out;
}

MeshArrays meshArrays(const TMeshData& data) {
    const std::vector<float>& points = data.Points.values();
    const std::vector<float>& normals = data.Normals.values();
    const std::vector<float>& texcoords = data.TexCoordinates.values();
    // The loop reads three point floats per vertex without a bounds check, so it relies on
    // vertexCount not exceeding the number of points.
    const std::size_t vertex_count = data.vertexCount();
    MeshArrays arrays;
    arrays.vertices.reserve(vertex_count * kFloatsPerVertex);
    for (std::size_t i = 0; i < vertex_count; ++i) {
        // Returns component k of vertex i only when that vertex's whole tuple is present, else 0.
        // With 5 normal floats, vertex 0 gets its normal, but vertex 1, which needs floats 3 to 5,
        // gets (0, 0, 0).
        auto item = [i](const std::vector<float>& values, std::size_t width, std::size_t k) {
            const std::size_t at = i * width + k;
            return i * width + width <= values.size() ? values[at] : 0.0f;
        };
        addVertex(arrays.vertices, {points[3 * i], points[3 * i + 1], points[3 * i + 2]},
                  {item(normals, 3, 0), item(normals, 3, 1), item(normals, 3, 2)},
                  item(texcoords, 2, 0), item(texcoords, 2, 1));
    }
    const std::vector<std::uint32_t>& indices = data.TriangleIndices.values();
    arrays.indices.reserve(indices.size());
    // Walks whole triangles only, so 7 indices give two triangles. Writing the test as t + 2 <
    // size keeps it from underflowing when fewer than 3 indices exist.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertex_count || indices[t + 1] >= vertex_count ||
            indices[t + 2] >= vertex_count) {
            // Only the bad triangle is dropped; the following ones still index valid vertices.
            continue;
        }
        arrays.indices.insert(arrays.indices.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    return arrays;
}

std::vector<float> placedCopies(const std::vector<float>& unit,
                                const std::vector<ModelMatrix>& models) {
    std::vector<float> out;
    out.reserve(unit.size() * models.size());
    for (const ModelMatrix& m : models) {
        // Scaling an axis by s scales normals along it by 1 / s: the column over its square.
        std::array<float, 3> normal_scale{};
        for (std::size_t c = 0; c < 3; ++c) {
            const float squared =
                m[4 * c] * m[4 * c] + m[4 * c + 1] * m[4 * c + 1] + m[4 * c + 2] * m[4 * c + 2];
            // Column c holds axis c turned and scaled by s, and scaling it by 1/s² leaves the
            // turned axis scaled by 1/s, which is the inverse transpose's column. For example, a
            // scale of 2 on X turns a normal (1, 0, 0) into 0.5 along X before it is normalised. A
            // zero column gives a factor of 0 instead of dividing by zero.
            normal_scale[c] = squared > 0 ? 1 / squared : 0;
        }
        // A trailing partial vertex in unit is ignored.
        for (std::size_t v = 0; v + kFloatsPerVertex <= unit.size(); v += kFloatsPerVertex) {
            const float* in = &unit[v];
            // Position starts from the translation m[12..14]; column-major storage puts row r,
            // column c at m[4c + r].
            Vec3 position{m[12], m[13], m[14]};
            Vec3 normal{0, 0, 0};
            for (std::size_t r = 0; r < 3; ++r) {
                for (std::size_t c = 0; c < 3; ++c) {
                    position[r] += m[4 * c + r] * in[c];
                    normal[r] += m[4 * c + r] * in[3 + c] * normal_scale[c];
                }
            }
            const float length =
                std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            // A normal that maps to zero, such as a wire edge's, stays (0, 0, 0). The shader
            // treats that as no normal.
            if (length > 0) {
                for (float& component : normal) component /= length;
            }
            addVertex(out, position, normal, in[6], in[7]);
        }
    }
    return out;
}
