#!/bin/sh
# Installs what is missing, builds and starts the program. Without a display (a bare server or
# a CI machine) it starts on a virtual X server instead of failing, so the command still proves
# that the program builds and starts; close it with Ctrl+C there.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j "$(nproc)" --target cubello
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting cubello on a virtual X server; press Ctrl+C to stop it." >&2
  exec ./scripts/virtual-display.sh ./build/window/cubello
fi
exec ./build/window/cubello
