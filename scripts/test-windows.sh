#!/usr/bin/env bash
# Builds Vexa for 64-bit Windows on Debian (scripts/build-windows.sh), makes its installer and
# zip, and runs its tests under Wine: ctest of build-windows/, in a fresh Wine prefix made in a
# temporary folder for this run, on a display of its own (xvfb-run -a). The system tests of the
# installer and the zip start displays and prefixes of their own.
# Exits with ctest's status; its closing line is ctest's own.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
dir=${VEXA_WINDOWS_BUILD:-build-windows}

bash scripts/build-windows.sh "$@"
echo "== the installer and the zip"
(cd "$dir" && cpack --config CPackConfig.cmake >/dev/null)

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
  sh cmake/wine-prefix.sh
  cd "$1" && ctest --output-on-failure -j "$2"
' bash "$dir" "$jobs" || status=$?
exit "$status"
