#!/usr/bin/env bash
# Builds the Debian package in the build folder, checks it with Debian's own tools, and runs the
# programs unpacked from it: bulex-cli, and the main program from a prefix it cannot write to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" dpkg-dev desktop-file-utils appstream lintian x11-utils

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
(cd "$build" && cpack -G DEB >/dev/null)
deb=$build/bulex_${version}_$(dpkg --print-architecture).deb

# Under /tmp, where nobody (below) may enter, whatever TMPDIR says. The programs started below
# get folders of their own, TMPDIR too (where the single-copy socket lies), so that a copy the
# user already runs does not refuse them, and Russian, whatever the machine's language.
unpacked=$(mktemp -d /tmp/bulex-package.XXXXXX)
trap 'chmod -R u+w "$unpacked"; rm -rf "$unpacked"' EXIT
chmod 755 "$unpacked"
dpkg-deb -x "$deb" "$unpacked/root"
prefix=$unpacked/root/usr

check_lintian() { lintian --fail-on error "$deb"; }
check_desktop_entry() { desktop-file-validate "$prefix"/share/applications/*.desktop; }
check_metainfo() { appstreamcli validate-tree --no-net "$unpacked/root"; }

check_cli_version() {
    local out
    out=$("$prefix/bin/bulex-cli" --version)
    [ "$out" = "bulex-cli $version" ] || { echo "got: $out"; return 1; }
}

check_cli_minimises() {
    local out
    out=$("$prefix/bin/bulex-cli" --values 0111)
    [ "$out" = $'Fмднф1=(X1)V(X2)\nСложность: 2' ] || { echo "got: $out"; return 1; }
}

# The main program finds its stop program beside itself, in the folder the command leads to.
check_cancel_beside_main_program() {
    local main
    main=$(readlink -f "$prefix/bin/bulex")
    [ -x "$main" ] && [ -x "$(dirname "$main")/Cancel" ]
}

# Started from a prefix it cannot write to, the main program writes its start line into the
# per-user folder instead. Root may write anywhere, so root runs it as nobody.
check_status_file_fallback() {
    local state=$unpacked/state as=() pid started=""
    mkdir -m 700 "$state"
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody "$state"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    else
        chmod a-w "$prefix/libexec/bulex"
    fi
    "${as[@]}" env HOME="$state" XDG_RUNTIME_DIR="$state" TMPDIR="$state" LANGUAGE=ru \
        QT_QPA_PLATFORM=offscreen \
        "$prefix/bin/bulex" >"$unpacked/bulex.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        if [ "$(cat "$state/bulex/sync.dat" 2>/dev/null)" = $'Bulex started\r' ]; then
            started=yes
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$started" ] && [ ! -e "$prefix/libexec/bulex/sync.dat" ] ||
        { cat "$unpacked/bulex.log"; return 1; }
}

# The class the unpacked program's window really has, on a virtual display, is the one its
# desktop entry names, so that a dock matches the window to the menu entry.
check_window_class() {
    local wanted state=$unpacked/class-state
    wanted=$(sed -n 's/^StartupWMClass=//p' "$prefix"/share/applications/*.desktop)
    mkdir -m 700 "$state"
    HOME="$state" XDG_RUNTIME_DIR="$state" TMPDIR="$state" LANGUAGE=ru xvfb-run -a sh -c '
        "$1" >/dev/null 2>&1 &
        window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Булекс\$" | head -1)
        xprop -id "$window" WM_CLASS
        kill $!' sh "$prefix/bin/bulex" >"$unpacked/class.txt" 2>&1 || true
    grep -q "WM_CLASS(STRING) = \".*\", \"$wanted\"\$" "$unpacked/class.txt" ||
        { echo "StartupWMClass $wanted, the window: $(cat "$unpacked/class.txt")"; return 1; }
}

passed=0
failed=0
for check in lintian desktop_entry metainfo cli_version cli_minimises cancel_beside_main_program \
    status_file_fallback window_class; do
    if output=$("check_$check" 2>&1); then
        passed=$((passed + 1))
        echo "package check $check: passed"
    else
        failed=$((failed + 1))
        echo "package check $check: FAILED"
        echo "$output"
    fi
done
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
