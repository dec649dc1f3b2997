/*
 * Draws a SceneFrame with a single shader program and keeps GPU copies of its geometry from frame
 * to frame. initialize must run with an OpenGL context current before any render; it builds the
 * program, a vertex array object and the quad that texts are drawn on, and release frees them
 * again. render clears the target and sets the frame's uniforms. It then draws batches, meshes and
 * texts in that order, and ends with a sweep that frees every cached batch, mesh and text picture
 * not used in that frame. Batches are cached by BatchKey, meshes and texts by object id, and an
 * entry is rebuilt only when its source changed.
 */
#include "toolkit/scene_renderer.h"

#include <QOpenGLContext>

#include "toolkit/scene_shaders.h"
#include "toolkit/shape_geometry.h"
#include "toolkit/text_image.h"

namespace {

// The scene is tens to hundreds of units across; a near plane of 1 keeps the depth buffer
// fine enough to part a mark that lies a hundredth of a unit in front of its box.
constexpr float kNearPlane = 1;
constexpr float kFarPlane = 10000;

// The byte distance between vertices; draw reads a position at float 0, a normal at float 3 and
// texture coordinates at float 6 of each vertex.
constexpr GLsizei kVertexStride = kFloatsPerVertex * sizeof(float);

// While a buffer is bound, glVertexAttribPointer takes an offset into it in place of a pointer.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A ModelMatrix holds column-major values taken from constData, while this QMatrix4x4 constructor
// reads its values row by row; the transpose restores the copied matrix.
QMatrix4x4 matrixOf(const ModelMatrix& model) { return QMatrix4x4(model.data()).transposed(); }

// Each unit shape's triangles or edges are built once, on the first call, and shared by reference.
const std::vector<float>& unitShape(UnitShape shape) {
    static const std::vector<float> cube = unitCubeTriangles();
    static const std::vector<float> cone = unitConeTriangles();
    static const std::vector<float> edges = unitCubeEdges();
    switch (shape) {
        case UnitShape::Cube:
            return cube;
        case UnitShape::Cone:
            return cone;
        case UnitShape::WireCube:
            return edges;
    }
    return cube;
}

// Erases the entries that were not used since the last sweep and clears the mark of the rest.
template <typename Cache, typename Release>
void sweep(Cache& cache, Release release) {
    // The lookups mark entries as used during render. erase returns the next entry, so the loop
    // advances in both branches.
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

}  // namespace

// The whole buffer is reallocated on each upload. count is the number of vertices, which draw
// passes to glDrawArrays when there are no indices.
void SceneRenderer::Geometry::upload(const std::vector<float>& vertex_data) {
    if (!vertices.isCreated()) vertices.create();
    vertices.bind();
    vertices.allocate(vertex_data.data(), static_cast<int>(vertex_data.size() * sizeof(float)));
    count = static_cast<int>(vertex_data.size() / kFloatsPerVertex);
}

void SceneRenderer::Geometry::destroy() {
    vertices.destroy();
    indices.destroy();
    count = 0;
}

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::initialize(QString& log) {
    initializeOpenGLFunctions();
    // Dereferences the current context, so one must be current. The shader source differs between
    // OpenGL ES and desktop OpenGL.
    const bool gles = QOpenGLContext::currentContext()->isOpenGLES();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                           shaderSource(ShaderStage::Vertex, gles)) ||
        !program_->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                           shaderSource(ShaderStage::Fragment, gles)) ||
        !program_->link()) {
        // On failure the log is handed back and ready_ stays false, so render only clears.
        log = program_->log();
        program_.reset();
        return false;
    }
    vao_.create();
    quad_.upload(unitQuadTriangles());
    ready_ = true;
    return true;
}

// Clearing texts_ destroys its textures through their unique_ptr. After release, render only
// clears until initialize runs again.
void SceneRenderer::release() {
    for (auto& [key, batch] : batches_) batch.geometry.destroy();
    batches_.clear();
    for (auto& [id, mesh] : meshes_) mesh.geometry.destroy();
    meshes_.clear();
    texts_.clear();
    quad_.destroy();
    vao_.destroy();
    program_.reset();
    ready_ = false;
}

void SceneRenderer::render(const SceneFrame& frame, QSize pixels) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear comes first, so a renderer that is not ready still shows white. An empty size
    // would also give a zero height in the aspect ratio.
    if (!ready_ || pixels.isEmpty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    QOpenGLVertexArrayObject::Binder bind_vao(&vao_);
    program_->bind();
    setFrameUniforms(frame, pixels);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    for (const ShapeBatch& batch : frame.batches) {
        setLook(batch.key.look);
        // The shapes' own models are baked into the cached vertices, so only the group frame is a
        // uniform: turning the parent changes this uniform and keeps the buffer.
        setModel(batch.group_frame);
        // Boxes and cones are closed: their inner sides never show.
        const bool wire = batch.key.shape == UnitShape::WireCube;
        // Wire boxes are lines, which have no faces to cull.
        setCulling(!wire);
        draw(wire ? GL_LINES : GL_TRIANGLES, batchGeometry(batch));
    }
    drawMeshes(frame);
    drawTexts(frame);
    program_->release();
    dropUnused();
}

SceneRenderer::Geometry& SceneRenderer::batchGeometry(const ShapeBatch& batch) {
    // operator[] adds an empty entry for a key seen for the first time; it has no buffer yet, so
    // it is uploaded below.
    CachedBatch& cached = batches_[batch.key];
    cached.used = true;
    // If any shape of the batch moved, was resized, added or removed, the model lists differ and
    // the whole batch is rebuilt.
    if (cached.models != batch.models || !cached.geometry.vertices.isCreated()) {
        cached.geometry.upload(placedCopies(unitShape(batch.key.shape), batch.models));
        cached.models = batch.models;
    }
    return cached.geometry;
}

SceneRenderer::Geometry& SceneRenderer::meshGeometry(const TMesh& mesh) {
    CachedMesh& cached = meshes_[mesh.id()];
    cached.used = true;
    // A mesh is uploaded again only when its data revision changed or its buffer is gone.
    if (cached.revision == mesh.Data.revision() && cached.geometry.vertices.isCreated()) {
        return cached.geometry;
    }
    const MeshArrays arrays = meshArrays(mesh.Data);
    cached.geometry.upload(arrays.vertices);
    if (!cached.geometry.indices.isCreated()) cached.geometry.indices.create();
    cached.geometry.indices.bind();
    cached.geometry.indices.allocate(
        arrays.indices.data(), static_cast<int>(arrays.indices.size() * sizeof(std::uint32_t)));
    // Here count is the number of 32-bit indices, which draw passes to glDrawElements.
    cached.geometry.count = static_cast<int>(arrays.indices.size());
    cached.revision = mesh.Data.revision();
    return cached.geometry;
}

SceneRenderer::CachedText& SceneRenderer::textPicture(const TText3D& text) {
    CachedText& cached = texts_[text.id()];
    cached.used = true;
    // The picture depends on text, font size, width and height; a change to any of them rebuilds
    // it.
    const bool same = cached.text == text.Text && cached.font_size == text.Font.Size &&
                      cached.width == text.Width && cached.height == text.Height;
    if (same && cached.texture) return cached;
    cached.text = text.Text;
    cached.font_size = text.Font.Size;
    cached.width = text.Width;
    cached.height = text.Height;
    cached.texture.reset();
    const TextImage picture = textImage(text.Text, text.Font.Size, text.Width, text.Height);
    // A null image leaves no texture, so drawTexts skips this text; because texture stays empty,
    // the next frame tries again.
    if (picture.image.isNull()) return cached;
    // Mipmaps with trilinear minification keep a small or slanted text smooth. Clamping keeps
    // texels from one edge from bleeding onto the opposite edge of the quad.
    cached.texture = std::make_unique<QOpenGLTexture>(picture.image, QOpenGLTexture::GenerateMipMaps);
    cached.texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    cached.texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    cached.stroke_texels = picture.stroke_pixels;
    return cached;
}

// What was not drawn this frame is gone, hidden or regrouped; its GPU copy goes too.
void SceneRenderer::dropUnused() {
    // A batch whose look or group changed gets a new key, so its old entry goes unused and is
    // freed here. Text entries need no release call, because erasing them destroys the texture.
    sweep(batches_, [](CachedBatch& batch) { batch.geometry.destroy(); });
    sweep(meshes_, [](CachedMesh& mesh) { mesh.geometry.destroy(); });
    sweep(texts_, [](CachedText&) {});
}

void SceneRenderer::setFrameUniforms(const SceneFrame& frame, QSize pixels) {
    QMatrix4x4 projection;
    // The aspect is width over height, so 800 by 600 gives 1.333; render has already ruled out an
    // empty size.
    projection.perspective(frame.angle_of_view,
                           static_cast<float>(pixels.width()) / static_cast<float>(pixels.height()),
                           kNearPlane, kFarPlane);
    program_->setUniformValue("u_view_projection", projection * frame.view);
    program_->setUniformValue("u_eye", frame.eye);
    program_->setUniformValue("u_has_light", frame.has_light);
    program_->setUniformValue("u_light_direction", frame.light_direction);
    program_->setUniformValue("u_light_color", frame.light_color);
    program_->setUniformValue("u_textured", false);
    // The sampler reads texture unit 0, the unit that drawTexts binds each picture to.
    program_->setUniformValue("u_texture", 0);
}

void SceneRenderer::setLook(const SurfaceLook& look) {
    program_->setUniformValue("u_lit", look.lit);
    program_->setUniformValue("u_base", look.base);
    program_->setUniformValue("u_diffuse", look.diffuse);
    program_->setUniformValue("u_specular", look.specular);
    program_->setUniformValue("u_shininess", look.shininess);
}

void SceneRenderer::setModel(const QMatrix4x4& model) {
    program_->setUniformValue("u_model", model);
    // The normal matrix is the inverse transpose of the model's upper 3x3, so normals stay
    // perpendicular to surfaces under an unequal scale.
    program_->setUniformValue("u_normal_matrix", model.normalMatrix());
}

void SceneRenderer::draw(GLenum mode, Geometry& geometry) {
    if (geometry.count == 0) return;
    // The attribute pointers are set again for every draw because each geometry has its own vertex
    // buffer.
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
    }
    // Only mesh geometry has an index buffer; batches and the quad are drawn as plain runs of
    // vertices.
    if (geometry.indices.isCreated()) {
        geometry.indices.bind();
        glDrawElements(mode, geometry.count, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(mode, 0, geometry.count);
    }
}

void SceneRenderer::setCulling(bool cull) {
    if (cull) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void SceneRenderer::drawMeshes(const SceneFrame& frame) {
    for (const SingleDraw<TMesh>& mesh : frame.meshes) {
        // Two-sided meshes are drawn with culling off.
        setCulling(!mesh.shape->TwoSide);
        setLook(mesh.look);
        setModel(matrixOf(mesh.model));
        draw(GL_TRIANGLES, meshGeometry(*mesh.shape));
    }
    // Culling is left off so that the text quads drawn next show from either side.
    setCulling(false);
}

// Texts come last: their glyph edges blend over whatever lies behind them. The picture stays
// opaque: a glyph edge must not leave a translucent pixel, which the widget would compose as
// a premultiplied colour brighter than its alpha.
void SceneRenderer::drawTexts(const SceneFrame& frame) {
    glEnable(GL_BLEND);
    // Colour blends by the source alpha. Alpha becomes a plus the destination alpha times (1 - a),
    // so over a background of alpha 1 it stays 1: with a = 0.3, 0.3 + 0.7 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->setUniformValue("u_textured", true);
    glActiveTexture(GL_TEXTURE0);
    for (const SingleDraw<TText3D>& text : frame.texts) {
        const CachedText& picture = textPicture(*text.shape);
        // A text without a picture is not drawn.
        if (!picture.texture) continue;
        picture.texture->bind(0);
        program_->setUniformValue("u_stroke_texels", picture.stroke_texels);
        setLook(text.look);
        setModel(matrixOf(text.model));
        draw(GL_TRIANGLES, quad_);
        picture.texture->release(0);
    }
    program_->setUniformValue("u_textured", false);
    glDisable(GL_BLEND);
}
