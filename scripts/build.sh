#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BULEX_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
# BULEX_WERROR=ON (as CI sets it) makes every warning an error.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBULEX_WERROR="${BULEX_WERROR:-OFF}"
cmake --build "$build" -j"$(nproc)"
