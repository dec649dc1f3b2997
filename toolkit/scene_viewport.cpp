#include "toolkit/scene_viewport.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

SceneViewport::SceneViewport(const TFmxObject& root, const ObjectLink<TCamera>& camera,
                             QWidget* parent)
    : QOpenGLWidget(parent), root_(root), camera_(camera) {}

SceneViewport::~SceneViewport() = default;

void SceneViewport::initializeGL() {}

void SceneViewport::paintGL() {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(1, 1, 1, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
