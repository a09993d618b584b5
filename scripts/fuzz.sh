#!/usr/bin/env bash
# Fuzzes the settings file reader and writer with libFuzzer.
#
#   scripts/fuzz.sh [seconds]      (default 60)
#
# Builds ini_fuzz with clang in build-fuzz/ and runs it on a scratch copy of
# tests/fuzz/corpus/. Exits non-zero when the fuzzer finds a crash or a failed check; the
# input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" -G Ninja \
    -DVEXA_FUZZ=ON -DVEXA_BUILD_GUI=OFF -DVEXA_BUILD_TESTS=ON >/dev/null
ninja -C "$build" -j2 ini_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$root/tests/fuzz/corpus" "$work/corpus"
rm -f "$work/corpus/.gitattributes"
mkdir -p "$build/artifacts"

"$build/bin/ini_fuzz" "$work/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/"
