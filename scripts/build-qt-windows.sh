#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, of the same version as
# the installed Qt, with MinGW-w64 and the installed Qt as host tools. Only what Vexa needs:
# Core, Gui, Widgets and Test; the windows and offscreen platform plugins and the Windows styles;
# the bundled zlib, libpng, freetype, harfbuzz and pcre; shared, release.
#
# The result goes into a cache folder outside the clone, keyed by the source version and the
# options, and is reused when present:
#   ${VEXA_QT_WIN_CACHE:-/var/cache/vexa/qt-win}/<version>-<hash of options>
# A marker written last tells a finished install from a killed one; a killed build resumes from
# its build folder on the next run. The prefix is printed as the last line on standard output.
#
#   build-qt-windows.sh            build when missing, print the prefix
#   build-qt-windows.sh --print    print the prefix the current options would use (no build)
#   build-qt-windows.sh --check    exit 0 when that prefix holds a finished build
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
cache_root=${VEXA_QT_WIN_CACHE:-/var/cache/vexa/qt-win}
jobs=${VEXA_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}

log() { echo "build-qt-windows: $*" >&2; }

# The installed Qt's source version, e.g. 6.4.2+dfsg-10.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || {
  log "qt6-base-dev is not installed (scripts/install-deps.sh --test)"
  exit 1
}

options=(
  -xplatform win32-g++
  -qt-host-path /usr
  -release -shared
  -nomake examples -nomake tests -nomake benchmarks
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
  -no-opengl -no-dbus -no-icu -no-feature-vulkan
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml -no-feature-direct2d -no-feature-jpeg -no-feature-gif
  # Qt 6.4 builds the DirectWrite font database into Gui only with Direct2D, but the windows
  # plugin wants it whenever DirectWrite 3 is on: it stays off (the plugin's default font
  # database is the GDI one in any case).
  -no-feature-directwrite3
  # Debian's source leaves out the tablet header.
  -no-feature-tabletevent
)
# What else decides the binaries: the toolchain file and the compiler.
key_text=$(
  printf '%s\n' "$version" "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1
)
hash=$(sha256sum <<<"$key_text" | cut -c1-12)
prefix=$cache_root/${version%%+*}-$hash
marker=$prefix/.vexa-qt-complete

case "${1:-}" in
  --print)
    echo "$prefix"
    exit 0
    ;;
  --check)
    [ -f "$marker" ]
    exit
    ;;
  "") ;;
  *)
    echo "usage: build-qt-windows.sh [--print|--check]" >&2
    exit 2
    ;;
esac

if [ -f "$marker" ]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
# One build at a time per key: a second run waits for the first and then reuses it.
exec 9>"$cache_root/.lock-$hash"
flock 9
if [ -f "$marker" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache_root/work-${version%%+*}-$hash
mkdir -p "$work"

# The source package, from the Debian archive this machine already uses.
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
if [ -z "$src" ] || [ ! -f "$work/.source-complete" ]; then
  rm -rf "$work"/qt6-base-* "$work"/qt6-base_*
  if ! apt-get source --only-source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    log "adding deb-src entries for the archive in use"
    [ "$(id -u)" -eq 0 ] || {
      log "run as root to add deb-src entries"
      exit 1
    }
    deb_src=/etc/apt/sources.list.d/vexa-deb-src.sources
    : >"$deb_src.new"
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$f" = "$deb_src" ] && continue
      grep -q 'debian-archive-keyring' "$f" || continue
      sed -E 's/^Types:[[:space:]]*deb$/Types: deb-src/' "$f" >>"$deb_src.new"
      echo >>"$deb_src.new"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -nE 's/^deb[[:space:]]+/deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/vexa-deb-src.list
    fi
    mv "$deb_src.new" "$deb_src"
    apt-get update -qq
  fi
  (cd "$work" && apt-get source --only-source -qq "qt6-base=$version")
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || {
    log "no source folder after apt-get source"
    exit 1
  }
  touch "$work/.source-complete"
fi

build=$work/build
mkdir -p "$build"
log "building Qt ${version%%+*} for Windows in $build (jobs $jobs)"
cd "$build"
if [ ! -f build.ninja ]; then
  "$src/configure" -prefix "$prefix" "${options[@]}" -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
fi
cmake --build . --parallel "$jobs"
rm -rf "$prefix"
cmake --install .
printf '%s\n' "$key_text" >"$prefix/.vexa-qt-key"
touch "$marker"
cd /
rm -rf "$work"
log "installed into $prefix"
echo "$prefix"
