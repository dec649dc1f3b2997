// Draws a SceneFrame with OpenGL, keeping geometry on the GPU: a batch's merged shapes are
// rebuilt only when a shape in it moved, changed size or came or went, each mesh when its data
// changes, each text's picture when its text or box changes. Turning a parent costs nothing
// but a new matrix. All calls need the context current.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <QSize>

#include "toolkit/scene_frame.h"

class SceneRenderer : protected QOpenGLExtraFunctions {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the shaders and the text quad in the current context. On failure returns false
    // and leaves the reason in `log`; the renderer then draws nothing but the background.
    bool initialize(QString& log);
    // Frees every GPU object; initialize may be called again afterwards.
    void release();
    void render(const SceneFrame& frame, QSize pixels);

private:
    struct Geometry {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
        int count = 0;  // vertices, or indices when there are any
        void upload(const std::vector<float>& vertex_data);
        void destroy();
    };
    struct CachedBatch {
        Geometry geometry;
        std::vector<ModelMatrix> models;
        bool used = false;
    };
    struct CachedMesh {
        Geometry geometry;
        std::uint64_t revision = 0;
        bool used = false;
    };
    struct CachedText {
        std::unique_ptr<QOpenGLTexture> texture;
        QString text;
        float font_size = 0;
        float width = 0;
        float height = 0;
        float stroke_texels = 0;
        bool used = false;
    };

    Geometry& batchGeometry(const ShapeBatch& batch);
    Geometry& meshGeometry(const TMesh& mesh);
    CachedText& textPicture(const TText3D& text);
    void dropUnused();
    void setFrameUniforms(const SceneFrame& frame, QSize pixels);
    void setLook(const SurfaceLook& look);
    void setModel(const QMatrix4x4& model);
    void setCulling(bool cull);
    void draw(GLenum mode, Geometry& geometry);
    void drawMeshes(const SceneFrame& frame);
    void drawTexts(const SceneFrame& frame);

    bool ready_ = false;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QOpenGLVertexArrayObject vao_;
    Geometry quad_;
    std::unordered_map<BatchKey, CachedBatch, BatchKeyHash> batches_;
    std::unordered_map<std::uint64_t, CachedMesh> meshes_;
    std::unordered_map<std::uint64_t, CachedText> texts_;
};
