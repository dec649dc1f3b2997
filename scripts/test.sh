#!/bin/sh
# Installs what is missing, configures and builds in build/ (or $1), and runs every test.
set -e
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ $# -gt 0 ]; then shift; fi
./scripts/install-deps.sh
cmake -S . -B "$build" "$@"
cmake --build "$build" -j "$(nproc)"
cd "$build" && ctest --output-on-failure -j "$(nproc)"
