#!/usr/bin/env bash
# Makes the pictures of every window for the README again: builds the picture maker and runs
# it on a private Xvfb display. Writes docs/screenshots/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -G Ninja -DVEXA_BUILD_TESTS=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target vexa_screenshots
# The windows read their settings from the copy beside the program, as a portable copy does.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/bin/vexa_screenshots" docs/screenshots
