#!/bin/sh
# Installs what is missing, builds in build/ and starts the program.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j "$(nproc)" --target cubello
exec ./build/window/cubello
