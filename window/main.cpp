/*
 * Hands the whole program run to runApplication and returns its result.
 */
#include "window/run_application.h"

int main() { return runApplication(); }
