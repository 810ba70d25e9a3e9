#!/usr/bin/env bash
# Renders the program's icon from its drawing into the PNG sizes that are committed beside it.
# Run it after changing ui/data/icons/ru.bulex.bulex.svg; the build itself needs no SVG renderer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" librsvg2-bin
icons=$root/ui/data/icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$icons/ru.bulex.bulex.svg" \
        --output "$icons/${size}x${size}.png"
done
