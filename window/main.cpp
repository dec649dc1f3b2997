#include "window/run_application.h"

int main() {
    useViewportSurfaceFormat();
    return runApplication();
}
