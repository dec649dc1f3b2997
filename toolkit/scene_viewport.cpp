#include "toolkit/scene_viewport.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QtDebug>

namespace {

constexpr int kSamples = 4;

}  // namespace

SceneViewport::SceneViewport(const TFmxObject& root, const ObjectLink<TCamera>& camera,
                             QWidget* parent)
    : QOpenGLWidget(parent), root_(root), camera_(camera) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSamples(kSamples);
    setFormat(format);
}

SceneViewport::~SceneViewport() { releaseGL(); }

void SceneViewport::initializeGL() {
    // A new context (the widget moved to another window) starts from nothing.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneViewport::releaseGL,
            Qt::UniqueConnection);
    QString log;
    if (!renderer_.initialize(log)) qWarning("3D viewport: shaders failed: %s", qPrintable(log));
}

void SceneViewport::paintGL() {
    renderer_.render(collectScene(root_, camera_), size() * devicePixelRatio());
}

void SceneViewport::releaseGL() {
    if (!context()) return;
    makeCurrent();
    renderer_.release();
    doneCurrent();
    // Once released, the context's end must not reach back into a widget being destroyed.
    disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneViewport::releaseGL);
}
