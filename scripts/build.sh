#!/bin/bash
# Configures and builds into build/ (Ninja, RelWithDebInfo; Release under CI,
# where debug information only costs build time).
#   scripts/build.sh [target ...]     default: every target
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TYPE=RelWithDebInfo
[ "${CI:-}" = "true" ] && TYPE=Release
LAUNCHER=()
command -v ccache >/dev/null 2>&1 && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" "${LAUNCHER[@]}" >/dev/null
TARGETS=()
for t in "$@"; do TARGETS+=(--target "$t"); done
cmake --build "$ROOT/build" -j"$(nproc)" "${TARGETS[@]}"
