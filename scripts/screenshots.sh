#!/usr/bin/env bash
# Builds Булекс and draws its windows offscreen into docs/ (or the directory given): the main
# window after a minimisation, the names, options, help and about windows, the process window,
# the Karnaugh map window, the formula and check windows and Qt's open dialog; and, photographed
# in Chromium, the exported process page of the worked example and of 8 arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
out=${1:-$root/docs}
# Chromium photographs the exported process page.
"$root/scripts/install-deps.sh" chromium
"$root/scripts/build.sh"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/ui_screenshots" "$out"

# Exports a run with bulex-cli --html and photographs the page: NAME VALUES HEIGHT.
export_page() {
    "$build/bin/bulex-cli" --html "$pages/$1.html" --values "$2" > /dev/null
    /usr/bin/chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
        --user-data-dir="$pages/profile" --window-size="1280,$3" \
        --screenshot="$out/$1.png" "file://$pages/$1.html" 2> /dev/null
}
if [ -x /usr/bin/chromium ]; then
    pages=$(mktemp -d)
    trap 'rm -rf "$pages"' EXIT
    # The worked example; then five implicants of 4 and 5 literals over 8 arguments.
    export_page exported-process 11100111 4000
    eight=0000000000000010000010100000101000000000000000100101101001011010
    eight+=--000000--000010000000000000001000000000000000100000000000--001-
    eight+=0001000100000000000110110000101000000000000000000101101001011010
    eight+=1111111111111111000100010000000011111111111111110000000000--00--
    export_page exported-process-8 "$eight" 6000
fi
echo "Screenshots in $out"
