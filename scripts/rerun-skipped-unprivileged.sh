#!/usr/bin/env bash
# Usage: rerun-skipped-unprivileged.sh BUILD_DIR CTEST_LOG
#
# Some tests check refusals that root never meets (a read-only file or directory) and skip
# when run as root. Run as root, the tests that CTEST_LOG shows skipped run once more as
# nobody, from a copy of their programs that nobody may read. Not root: nothing to do.
set -euo pipefail
build=$1
log=$2
copy=
trap 'rm -rf ${copy:+"$copy"}' EXIT
[ "$(id -u)" -eq 0 ] || exit 0
mapfile -t skipped < <(sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \(Skipped\)$/\1/p' "$log")
[ ${#skipped[@]} -gt 0 ] || exit 0
if ! id nobody >/dev/null 2>&1; then
    echo "No user nobody: the tests skipped as root are not run unprivileged."
    exit 0
fi
if command -v setpriv >/dev/null; then
    as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
elif command -v runuser >/dev/null; then
    as_nobody=(runuser -u nobody --)
else
    echo "Neither setpriv nor runuser: the tests skipped as root are not run unprivileged."
    exit 0
fi

copy=$(mktemp -d)
chmod 755 "$copy"
echo "Running the ${#skipped[@]} tests skipped as root as nobody:"
for test in "${skipped[@]}"; do
    # gtest_discover_tests registers each test as: add_test([=[NAME]=]  PROGRAM ARGS...)
    program=$(find "$build" -name '*_tests.cmake' -exec grep -h -F "add_test([=[$test]=]" {} + |
        head -n 1 | awk '{ print $2 }')
    if [ -z "$program" ]; then
        echo "$test: its program is not found" >&2
        exit 1
    fi
    install -m 755 "$program" "$copy/"
    (cd "$copy" && env HOME="$copy" QT_QPA_PLATFORM=offscreen \
        "${as_nobody[@]}" "./$(basename "$program")" --gtest_filter="$test")
done
