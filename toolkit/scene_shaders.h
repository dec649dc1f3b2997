// The one shader pair of the viewport: Phong shading for lit surfaces, a flat colour for the
// rest, and an optional alpha mask for texts; the look and the model matrix are uniforms.
// Written for GLSL 3.30 core and GLSL ES 3.00; `shaderSource` puts the matching version line
// in front.
#pragma once

#include <QByteArray>

enum class ShaderStage { Vertex, Fragment };

QByteArray shaderSource(ShaderStage stage, bool gles);

// Attribute locations shared by the shaders and the renderer.
namespace ShaderInput {
inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kTexCoord = 2;
}  // namespace ShaderInput
