// Runs the window tests inside one QApplication; listing the tests needs no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/run_application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    useViewportSurfaceFormat();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
