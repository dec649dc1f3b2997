// The OpenGL widget of a 3D form: draws the visible objects under a scene root through the
// form's camera. Asks for an OpenGL 3.3 core context with a depth buffer and multisampling.
#pragma once

#include <QOpenGLWidget>

#include "toolkit/camera_light.h"
#include "toolkit/scene_renderer.h"

class SceneViewport : public QOpenGLWidget {
    Q_OBJECT

public:
    SceneViewport(const TFmxObject& root, const ObjectLink<TCamera>& camera, QWidget* parent);
    ~SceneViewport() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseGL();

    const TFmxObject& root_;
    const ObjectLink<TCamera>& camera_;
    SceneRenderer renderer_;
};
