#!/usr/bin/env bash
# Installs what building and running need, builds Vexa (without its tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DVEXA_BUILD_TESTS=OFF
exec ./build/bin/vexa "$@"
