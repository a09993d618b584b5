#!/usr/bin/env bash
# Installs what Vexa needs to build, test and run on Debian 12.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-tools-dev qt6-tools-dev-tools
  libgl-dev libxkbcommon-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpcg-cpp-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils imagemagick fonts-dejavu-core
  # packaging and the tests that run the programs from outside: the package built and
  # checked, the accessibility bus, real key presses, the help pages in a browser
  dpkg-dev file appstream desktop-file-utils
  python3 python3-xlib python3-pyatspi gir1.2-atspi-2.0 at-spi2-core
  dbus-daemon dbus-session-bus-common
  chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: run this script as root (or with sudo) to install them" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
