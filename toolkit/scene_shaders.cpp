/*
 * Holds the GLSL bodies of the viewport's two shader stages without a version line, and
 * shaderSource returns the requested stage with a header put in front. The vertex stage moves
 * positions by u_model alone and passes the result, the normal turned by u_normal_matrix and the
 * texture coordinate on to the fragment stage. The fragment stage then shades with Phong lighting
 * or a flat base colour, and it masks texts by the texture's alpha.
 */
#include "toolkit/scene_shaders.h"

namespace {

// Locations 0, 1 and 2 must match the ShaderInput constants the renderer binds. v_position is
// taken after u_model but before the view projection, so it shares a frame with u_eye and the
// light direction.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_texcoord;

uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;

out vec3 v_position;
out vec3 v_normal;
out vec2 v_texcoord;

void main() {
    vec4 position = u_model * vec4(a_position, 1.0);
    v_position = position.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_texcoord = a_texcoord;
    gl_Position = u_view_projection * position;
}
)";

// Base, diffuse and specular are summed and then clamped to 1 per channel. Shininess below 1 is
// raised to 1 before pow. In glyphInk, a 3-texel stroke seen at 6 texels per pixel gets a gain of
// 2 * 6 / 3 = 4. Fragments with ink under 0.02 are discarded, so they write neither colour nor
// depth.
const char* const kFragmentShader = R"(
in vec3 v_position;
in vec3 v_normal;
in vec2 v_texcoord;

uniform vec3 u_eye;
uniform bool u_has_light;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform bool u_lit;
uniform vec3 u_base;
uniform vec3 u_diffuse;
uniform vec3 u_specular;
uniform float u_shininess;
uniform bool u_textured;
uniform sampler2D u_texture;
uniform float u_stroke_texels;

out vec4 out_color;

// The normal turned toward the viewer, so that both sides of a surface are lit alike.
// A vertex given without a normal takes its triangle's own.
vec3 visibleNormal(vec3 to_eye) {
    vec3 normal = length(v_normal) > 1e-6 ? normalize(v_normal)
                                          : normalize(cross(dFdx(v_position), dFdy(v_position)));
    return dot(normal, to_eye) < 0.0 ? -normal : normal;
}

vec3 phong() {
    vec3 to_eye = normalize(u_eye - v_position);
    vec3 normal = visibleNormal(to_eye);
    vec3 color = u_base;
    if (!u_has_light) return color;
    vec3 to_light = -u_light_direction;
    float lambert = max(dot(normal, to_light), 0.0);
    color += u_diffuse * u_light_color * lambert;
    if (lambert > 0.0) {
        float highlight = max(dot(reflect(-to_light, normal), to_eye), 0.0);
        color += u_specular * u_light_color * pow(highlight, max(u_shininess, 1.0));
    }
    return color;
}

// The ink of a text's glyphs at this pixel. Where the picture is seen smaller than drawn, its
// averaged levels leave a stroke only the share of a pixel that the stroke covers, and the
// filtering spreads that over about two pixels, so small text would turn pale. The ink is
// scaled up by that much, and a stroke inks the pixels it lies on fully.
float glyphInk() {
    vec2 texels = v_texcoord * vec2(textureSize(u_texture, 0));
    float footprint = max(length(dFdx(texels)), length(dFdy(texels)));
    float gain = max(1.0, 2.0 * footprint / u_stroke_texels);
    return min(1.0, texture(u_texture, v_texcoord).a * gain);
}

void main() {
    float alpha = 1.0;
    if (u_textured) {
        alpha = glyphInk();
        if (alpha < 0.02) discard;
    }
    vec3 color = u_lit ? phong() : u_base;
    out_color = vec4(min(color, vec3(1.0)), alpha);
}
)";

}  // namespace

QByteArray shaderSource(ShaderStage stage, bool gles) {
    // The ES header also sets a default float precision, which GLSL ES requires in the fragment
    // stage. It is put in front of both stages.
    QByteArray source = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    source += stage == ShaderStage::Vertex ? kVertexShader : kFragmentShader;
    return source;
}
