#!/bin/bash
# Installs what is missing, builds and runs every test offscreen.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh" test
"$ROOT/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$ROOT/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
