#!/usr/bin/env bash
# Builds Булекс and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
# Chromium: the export test renders the exported process page in it. cbc: the engine test of
# the least complexity solves each cover table as an integer program.
"$root/scripts/install-deps.sh" chromium coinor-cbc
"$root/scripts/build.sh"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" | tee "$log"

# Run as root, the tests that skipped for it run once more as an unprivileged user.
"$root/scripts/rerun-skipped-unprivileged.sh" "$build" "$log"

# The Debian package: built, checked by Debian's tools, and its programs run unpacked.
BULEX_BUILD_DIR=$build "$root/scripts/package-test.sh"
