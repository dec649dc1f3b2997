#include "window/run_application.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "window/frmcb3d.h"

namespace {

void showException(const QString& message) { QMessageBox::critical(nullptr, QString(), message); }

QString currentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QString();
    }
}

// Shows an exception thrown by an event handler and goes on with the event loop, as the
// application's exception display does; Qt itself must never see it unwind.
class CubelloApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            showException(currentExceptionMessage());
            return false;
        }
    }
};

}  // namespace

int runApplication() {
    // The program takes no command line; Qt only needs a name for the program.
    static int argc = 1;
    static char name[] = "cubello";
    static char* argv[] = {name, nullptr};
    CubelloApplication application(argc, argv);
    try {
        auto window = std::make_unique<TFrmCB3>();
        FrmCB3 = window.get();
        window->show();
        CubelloApplication::exec();
    } catch (...) {
        showException(currentExceptionMessage());
    }
    FrmCB3 = nullptr;
    return 0;
}
