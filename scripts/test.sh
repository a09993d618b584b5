#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds Vexa and runs every test headless:
#   1. the normal build and all its tests (core, command line, windows offscreen), a compiler
#      warning stopping the build;
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
#      stopping that build too;
#   3. the INI reader and writer under libFuzzer for a minute (FUZZ_SECONDS to change);
#   4. the Windows build, its installer and zip, and their tests under Wine
#      (scripts/test-windows.sh), building Qt for Windows into its cache first when it is not
#      there yet (scripts/build-qt-windows.sh); VEXA_WINDOWS=0 leaves the step out by hand.
#      Warnings stop these builds too.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test || exit 1

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8 LANG=C.UTF-8
jobs=$(nproc 2>/dev/null || echo 2)
status=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "== build and test"
bash scripts/build.sh build -DVEXA_BUILD_TESTS=ON -DVEXA_WARNINGS_AS_ERRORS=ON || exit 1
(cd build && ctest --output-on-failure -j "$jobs") | tee "$logs/plain.log" || status=1

echo "== build and test with AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DVEXA_BUILD_TESTS=ON -DVEXA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DVEXA_WARNINGS_AS_ERRORS=ON || exit 1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs") | tee "$logs/asan.log" || status=1

if [ -f scripts/fuzz.sh ]; then
  echo "== fuzz the INI reader and writer"
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}" || status=1
fi

if [ "${VEXA_WINDOWS:-1}" = 0 ]; then
  echo "== Windows: left out (VEXA_WINDOWS=0)"
else
  echo "== build for Windows and test under Wine"
  bash scripts/test-windows.sh -DVEXA_WARNINGS_AS_ERRORS=ON 2>&1 | tee "$logs/windows.log" || status=1
fi

# One closing line over all the test runs.
passed=0 failed=0
for log in "$logs"/*.log; do
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1) || true
  [ -n "$line" ] || { status=1; continue; }
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done
[ "$failed" -eq 0 ] || status=1
echo "ctest: $passed passed, $failed failed"
exit "$status"
