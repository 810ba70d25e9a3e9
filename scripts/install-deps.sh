#!/usr/bin/env bash
# Installs the Debian packages the build needs, and those given as arguments, where they are
# missing.
set -euo pipefail

# Qt's SVG module for the circuit window's drawing; Qt's translation tools (lrelease, lupdate and
# their CMake package) for the windows' English catalogue; Qt's own texts (dialogs, standard
# buttons) in Russian; fonts with Cyrillic glyphs for the windows and their screenshots; a
# virtual display and a key sender for the test that answers a second copy's message.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libgtest-dev libbenchmark-dev libgmp-dev coinor-libcbc-dev pkg-config
    fonts-dejavu-core fonts-liberation xvfb xauth xdotool "$@")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
