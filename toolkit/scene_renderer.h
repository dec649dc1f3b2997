// Draws a SceneFrame with OpenGL. Keeps the geometry on the GPU: the unit shapes are uploaded
// once, each mesh when its data changes, each text's picture when its text or box changes;
// per frame only the small instance records are sent. All calls need the context current.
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

    // Builds the shaders and the unit shapes in the current context. On failure returns false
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
        bool used = false;
    };

    Geometry upload(const std::vector<float>& vertices);
    Geometry& meshGeometry(const TMesh& mesh);
    QOpenGLTexture* textTexture(const TText3D& text);
    void dropUnused();
    void setUniforms(const SceneFrame& frame, QSize pixels);
    void uploadInstances(const SceneFrame& frame);
    void bindGeometry(Geometry& geometry);
    void bindInstances(std::size_t first);
    void draw(GLenum mode, Geometry& geometry, std::size_t first, std::size_t count);
    void drawMeshes(const SceneFrame& frame, std::size_t first);
    void drawTexts(const SceneFrame& frame, std::size_t first);

    bool ready_ = false;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QOpenGLVertexArrayObject vao_;
    QOpenGLBuffer instances_{QOpenGLBuffer::VertexBuffer};
    Geometry cube_;
    Geometry cone_;
    Geometry edges_;
    Geometry quad_;
    std::unordered_map<std::uint64_t, CachedMesh> meshes_;
    std::unordered_map<std::uint64_t, CachedText> texts_;
};
