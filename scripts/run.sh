#!/usr/bin/env bash
# Builds Булекс and minimises an example function with the command-line program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
echo "F = 1 on the sets 0, 1, 2, 5, 6, 7 of three arguments:"
"$build/bin/bulex-cli" --log --values 11100111
