#include "toolkit/scene_renderer.h"

#include <cstddef>

#include <QOpenGLContext>

#include "toolkit/scene_shaders.h"
#include "toolkit/shape_geometry.h"
#include "toolkit/text_image.h"

namespace {

// The scene is tens to hundreds of units across; a near plane of 1 keeps the depth buffer
// fine enough to part a mark that lies a hundredth of a unit in front of its box.
constexpr float kNearPlane = 1;
constexpr float kFarPlane = 10000;

constexpr GLsizei kVertexStride = kFloatsPerVertex * sizeof(float);
constexpr GLsizei kInstanceStride = sizeof(InstanceRecord);

const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Erases the entries that were not used since the last sweep and clears the mark of the rest.
template <typename Cache, typename Release>
void sweep(Cache& cache, Release release) {
    for (auto entry = cache.begin(); entry != cache.end();) {
        if (entry->second.used) {
            entry->second.used = false;
            ++entry;
        } else {
            release(entry->second);
            entry = cache.erase(entry);
        }
    }
}

template <typename Records>
void append(std::vector<InstanceRecord>& all, const Records& singles) {
    for (const auto& single : singles) all.push_back(single.instance);
}

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::initialize(QString& log) {
    initializeOpenGLFunctions();
    const bool gles = QOpenGLContext::currentContext()->isOpenGLES();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                           shaderSource(ShaderStage::Vertex, gles)) ||
        !program_->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                           shaderSource(ShaderStage::Fragment, gles)) ||
        !program_->link()) {
        log = program_->log();
        program_.reset();
        return false;
    }
    vao_.create();
    instances_.create();
    instances_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    cube_ = upload(unitCubeTriangles());
    cone_ = upload(unitConeTriangles());
    edges_ = upload(unitCubeEdges());
    quad_ = upload(unitQuadTriangles());
    ready_ = true;
    return true;
}

void SceneRenderer::release() {
    for (auto& [id, mesh] : meshes_) {
        mesh.geometry.vertices.destroy();
        mesh.geometry.indices.destroy();
    }
    meshes_.clear();
    texts_.clear();
    for (Geometry* shape : {&cube_, &cone_, &edges_, &quad_}) shape->vertices.destroy();
    instances_.destroy();
    vao_.destroy();
    program_.reset();
    ready_ = false;
}

void SceneRenderer::render(const SceneFrame& frame, QSize pixels) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_ || pixels.isEmpty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    QOpenGLVertexArrayObject::Binder bind_vao(&vao_);
    program_->bind();
    setUniforms(frame, pixels);
    uploadInstances(frame);
    std::size_t first = 0;
    draw(GL_TRIANGLES, cube_, first, frame.cubes.size());
    first += frame.cubes.size();
    draw(GL_TRIANGLES, cone_, first, frame.cones.size());
    first += frame.cones.size();
    draw(GL_LINES, edges_, first, frame.wires.size());
    first += frame.wires.size();
    drawMeshes(frame, first);
    first += frame.meshes.size();
    drawTexts(frame, first);
    program_->release();
    dropUnused();
}

SceneRenderer::Geometry SceneRenderer::upload(const std::vector<float>& vertices) {
    Geometry geometry;
    geometry.vertices.create();
    geometry.vertices.bind();
    geometry.vertices.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
    geometry.count = static_cast<int>(vertices.size() / kFloatsPerVertex);
    return geometry;
}

SceneRenderer::Geometry& SceneRenderer::meshGeometry(const TMesh& mesh) {
    CachedMesh& cached = meshes_[mesh.id()];
    cached.used = true;
    if (cached.revision == mesh.Data.revision() && cached.geometry.vertices.isCreated()) {
        return cached.geometry;
    }
    cached.geometry.vertices.destroy();
    cached.geometry.indices.destroy();
    const MeshArrays arrays = meshArrays(mesh.Data);
    cached.geometry = upload(arrays.vertices);
    cached.geometry.indices.create();
    cached.geometry.indices.bind();
    cached.geometry.indices.allocate(arrays.indices.data(),
                                     static_cast<int>(arrays.indices.size() * sizeof(std::uint32_t)));
    cached.geometry.count = static_cast<int>(arrays.indices.size());
    cached.revision = mesh.Data.revision();
    return cached.geometry;
}

QOpenGLTexture* SceneRenderer::textTexture(const TText3D& text) {
    CachedText& cached = texts_[text.id()];
    cached.used = true;
    const bool same = cached.text == text.Text && cached.font_size == text.Font.Size &&
                      cached.width == text.Width && cached.height == text.Height;
    if (same && cached.texture) return cached.texture.get();
    cached.text = text.Text;
    cached.font_size = text.Font.Size;
    cached.width = text.Width;
    cached.height = text.Height;
    cached.texture.reset();
    const QImage image = textImage(text.Text, text.Font.Size, text.Width, text.Height);
    if (image.isNull()) return nullptr;
    cached.texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::GenerateMipMaps);
    cached.texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    cached.texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    return cached.texture.get();
}

// Objects that were not drawn this frame are gone or hidden; their GPU copies go too.
void SceneRenderer::dropUnused() {
    sweep(meshes_, [](CachedMesh& mesh) {
        mesh.geometry.vertices.destroy();
        mesh.geometry.indices.destroy();
    });
    sweep(texts_, [](CachedText&) {});
}

void SceneRenderer::setUniforms(const SceneFrame& frame, QSize pixels) {
    QMatrix4x4 projection;
    projection.perspective(frame.angle_of_view,
                           static_cast<float>(pixels.width()) / static_cast<float>(pixels.height()),
                           kNearPlane, kFarPlane);
    program_->setUniformValue("u_view_projection", projection * frame.view);
    program_->setUniformValue("u_eye", frame.eye);
    program_->setUniformValue("u_has_light", frame.has_light);
    program_->setUniformValue("u_light_direction", frame.light_direction);
    program_->setUniformValue("u_light_color", frame.light_color);
    program_->setUniformValue("u_textured", false);
    program_->setUniformValue("u_texture", 0);
}

void SceneRenderer::uploadInstances(const SceneFrame& frame) {
    std::vector<InstanceRecord> all;
    all.reserve(frame.cubes.size() + frame.cones.size() + frame.wires.size() +
                frame.meshes.size() + frame.texts.size());
    all.insert(all.end(), frame.cubes.begin(), frame.cubes.end());
    all.insert(all.end(), frame.cones.begin(), frame.cones.end());
    all.insert(all.end(), frame.wires.begin(), frame.wires.end());
    append(all, frame.meshes);
    append(all, frame.texts);
    instances_.bind();
    instances_.allocate(all.data(), static_cast<int>(all.size() * sizeof(InstanceRecord)));
}

void SceneRenderer::bindGeometry(Geometry& geometry) {
    geometry.vertices.bind();
    const struct {
        int location;
        int size;
        std::size_t offset;
    } inputs[] = {{ShaderInput::kPosition, 3, 0},
                  {ShaderInput::kNormal, 3, 3 * sizeof(float)},
                  {ShaderInput::kTexCoord, 2, 6 * sizeof(float)}};
    for (const auto& input : inputs) {
        glEnableVertexAttribArray(input.location);
        glVertexAttribPointer(input.location, input.size, GL_FLOAT, GL_FALSE, kVertexStride,
                              byteOffset(input.offset));
        glVertexAttribDivisor(input.location, 0);
    }
}

void SceneRenderer::bindInstances(std::size_t first) {
    instances_.bind();
    const std::size_t base = first * sizeof(InstanceRecord);
    auto point = [&](int location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kInstanceStride,
                              byteOffset(base + offset));
        glVertexAttribDivisor(location, 1);
    };
    for (int column = 0; column < 4; ++column) {
        point(ShaderInput::kModel + column, 4,
              offsetof(InstanceRecord, model) + 4 * sizeof(float) * static_cast<std::size_t>(column));
    }
    for (int column = 0; column < 3; ++column) {
        point(ShaderInput::kNormalMatrix + column, 3,
              offsetof(InstanceRecord, normal_matrix) +
                  3 * sizeof(float) * static_cast<std::size_t>(column));
    }
    point(ShaderInput::kAmbient, 4, offsetof(InstanceRecord, ambient));
    point(ShaderInput::kDiffuse, 4, offsetof(InstanceRecord, diffuse));
    point(ShaderInput::kSpecular, 4, offsetof(InstanceRecord, specular));
    point(ShaderInput::kEmissive, 4, offsetof(InstanceRecord, emissive));
    point(ShaderInput::kShading, 2, offsetof(InstanceRecord, shininess));
}

void SceneRenderer::draw(GLenum mode, Geometry& geometry, std::size_t first,
                         std::size_t count) {
    if (count == 0 || geometry.count == 0) return;
    bindGeometry(geometry);
    bindInstances(first);
    if (geometry.indices.isCreated()) {
        geometry.indices.bind();
        glDrawElementsInstanced(mode, geometry.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
    } else {
        glDrawArraysInstanced(mode, 0, geometry.count, static_cast<GLsizei>(count));
    }
}

void SceneRenderer::drawMeshes(const SceneFrame& frame, std::size_t first) {
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const TMesh& mesh = *frame.meshes[i].shape;
        if (mesh.TwoSide) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        draw(GL_TRIANGLES, meshGeometry(mesh), first + i, 1);
    }
    glDisable(GL_CULL_FACE);
}

// Texts come last: their glyph edges blend over whatever lies behind them.
void SceneRenderer::drawTexts(const SceneFrame& frame, std::size_t first) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_->setUniformValue("u_textured", true);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < frame.texts.size(); ++i) {
        QOpenGLTexture* texture = textTexture(*frame.texts[i].shape);
        if (!texture) continue;
        texture->bind(0);
        draw(GL_TRIANGLES, quad_, first + i, 1);
        texture->release(0);
    }
    program_->setUniformValue("u_textured", false);
    glDisable(GL_BLEND);
}
