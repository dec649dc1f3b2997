// Vertex data of the unit shapes that every box, cone, wire box and text shares.
//
// All are centred on the origin with extent 1 along each axis, in the 3D layer's frame
// (X right, Y down, Z away); a shape's model matrix scales them to its Width, Height and
// Depth. Triangles are listed as separate vertices of 8 floats: position, normal, texture
// coordinate. Wire boxes are pairs of line ends of the same layout.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kFloatsPerVertex = 8;

// Column-major, from a unit shape or a mesh's own coordinates to a frame. Only positions,
// turns and one scale at the end: never a shear.
using ModelMatrix = std::array<float, 16>;

std::vector<float> unitCubeTriangles();
// Axis along Y, base of diameter 1 at y = +0.5, apex at y = -0.5.
std::vector<float> unitConeTriangles();
// The twelve edges of the unit cube.
std::vector<float> unitCubeEdges();
// A square in the plane z = 0, facing -Z (toward the viewer of an unturned object), with
// texture v = 0 at its top edge (y = -0.5).
std::vector<float> unitQuadTriangles();

class TMeshData;

struct MeshArrays {
    std::vector<float> vertices;         // kFloatsPerVertex per vertex of Points
    std::vector<std::uint32_t> indices;  // the triangles whose three vertices exist
};

// A mesh's vertices in the shared layout: a vertex without a normal gets (0, 0, 0), which the
// shader replaces by its triangle's normal, and one without texture coordinates gets (0, 0).
// Triangles that name a missing vertex, and a trailing incomplete triangle, are left out.
MeshArrays meshArrays(const TMeshData& data);

// One copy of the unit shape per model, in one array of the same layout: positions placed,
// normals turned and scaled as the model's inverse transpose does, then made unit length.
std::vector<float> placedCopies(const std::vector<float>& unit,
                                const std::vector<ModelMatrix>& models);
