#!/usr/bin/env bash
# Builds Булекс and draws its windows offscreen into docs/ (or the directory given): the main
# window after a minimisation, and the names, options, help and about windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
out=${1:-$root/docs}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/ui_screenshots" "$out"
echo "Screenshots in $out"
