#!/bin/bash
# Installs what is missing, builds, makes a program folder from the sample
# meet (once; an existing folder keeps its data) and starts the program on it.
#   scripts/run.sh [program-folder]     default: ./meet
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WITH_OFFICE=1 "$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"
FOLDER="${1:-$ROOT/meet}"
if [ ! -f "$FOLDER/Tdd00.mdb" ]; then
  "$ROOT/build/mksuite" "$FOLDER"
fi
exec "$ROOT/build/tdatlete" "$FOLDER"
