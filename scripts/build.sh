#!/bin/bash
# Configures and builds into build/ (Ninja, RelWithDebInfo; Release under CI,
# where debug information only costs build time).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TYPE=RelWithDebInfo
[ "${CI:-}" = "true" ] && TYPE=Release
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" >/dev/null
cmake --build "$ROOT/build" -j"$(nproc)"
