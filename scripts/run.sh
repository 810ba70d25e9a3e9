#!/usr/bin/env bash
# Builds Булекс and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$build/bin/Булекс"
