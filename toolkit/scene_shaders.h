// The one shader pair of the viewport: Phong shading for lit surfaces, a flat colour for the
// rest, and an optional alpha mask for texts. Written for GLSL 3.30 core and GLSL ES 3.00;
// `shaderSource` puts the matching version line in front.
#pragma once

#include <QByteArray>

enum class ShaderStage { Vertex, Fragment };

QByteArray shaderSource(ShaderStage stage, bool gles);

// Attribute locations shared by the shaders and the renderer.
namespace ShaderInput {
inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kTexCoord = 2;
inline constexpr int kModel = 3;         // four columns: 3..6
inline constexpr int kNormalMatrix = 7;  // three columns: 7..9
inline constexpr int kAmbient = 10;
inline constexpr int kDiffuse = 11;
inline constexpr int kSpecular = 12;
inline constexpr int kEmissive = 13;
inline constexpr int kShading = 14;  // shininess, lit
}  // namespace ShaderInput
