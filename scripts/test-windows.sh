#!/usr/bin/env bash
# Builds Vexa for 64-bit Windows on Debian and runs its tests under Wine:
#   1. Qt for Windows, built once into its cache (scripts/build-qt-windows.sh);
#   2. the build machine's artwork tool, from the Linux build in build/ (it draws the icon);
#   3. the Windows build in build-windows/ and its ctest, under Wine in a fresh prefix made in
#      a temporary folder for this run, on a display of its own (xvfb-run -a).
# VEXA_QT_WINDOWS_PREFIX names a Qt for Windows to use instead of the cached one.
# Exits with ctest's status; its closing line is ctest's own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --windows

jobs=$(nproc 2>/dev/null || echo 2)
host=${VEXA_HOST_BUILD:-build}
dir=${VEXA_WINDOWS_BUILD:-build-windows}

echo "== Qt for Windows"
qt=${VEXA_QT_WINDOWS_PREFIX:-$(bash scripts/build-qt-windows.sh | tail -n 1)}

echo "== the build machine's artwork tool ($host)"
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$host" --target vexa_artwork_tool -j "$jobs"

echo "== build for Windows ($dir)"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DVEXA_HOST_TOOLS_DIR="$PWD/$host/bin" -DVEXA_BUILD_GUI=OFF -DVEXA_BUILD_TESTS=ON \
  "$@" >/dev/null
cmake --build "$dir" -j "$jobs"

echo "== test under Wine"
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  # Ends this run's own Wine server (it serves this prefix alone), then the prefix.
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wineboot --init >/dev/null 2>&1 && wineserver -w
  cd "$1" && ctest --output-on-failure -j "$2"
' bash "$dir" "$jobs" || status=$?
exit "$status"
