#!/bin/bash
# Installs what the program needs (not what the tests need), builds the
# program and the folder builder only, makes a program folder from the sample
# meet (once; an existing folder keeps its data) and starts the program on it.
#   scripts/run.sh [program-folder]     default: ./meet
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh" run
"$ROOT/scripts/build.sh" tdatlete mksuite
FOLDER="${1:-$ROOT/meet}"
if [ ! -f "$FOLDER/Tdd00.mdb" ]; then
  "$ROOT/build/mksuite" "$FOLDER"
fi
exec "$ROOT/build/tdatlete" "$FOLDER"
