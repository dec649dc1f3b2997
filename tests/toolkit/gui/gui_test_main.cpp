// Runs the viewport tests inside one QApplication; listing the tests needs no display.
#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <gtest/gtest.h>

namespace {

// Mesa unloads its driver when the last OpenGL context goes, while blocks that the driver
// still holds stay allocated; LeakSanitizer would then report them without a name to
// suppress them by. A first context loads the driver, and pinning every loaded library keeps
// it, and so what it holds, in place until the process ends.
void pinOpenGLDriver() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (context.create() && context.makeCurrent(&surface)) context.doneCurrent();
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Mesa's shader disk cache writes from a thread of its own; LeakSanitizer's leak check at
    // exit then sometimes crashes while it stops the threads. The tests also leave no cache
    // files behind this way.
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    QApplication application(argc, argv);
    pinOpenGLDriver();
    return RUN_ALL_TESTS();
}
