// The OpenGL widget of a 3D form: draws the visible objects under a scene root.
#pragma once

#include <QOpenGLWidget>

#include "toolkit/camera_light.h"

class SceneViewport : public QOpenGLWidget {
    Q_OBJECT

public:
    SceneViewport(const TFmxObject& root, const ObjectLink<TCamera>& camera, QWidget* parent);
    ~SceneViewport() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    const TFmxObject& root_;
    const ObjectLink<TCamera>& camera_;
};
