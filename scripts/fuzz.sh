#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the readers of outside input with Clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60) from its seeds under
# tests/fuzz/seeds/. Every harness runs, whatever an earlier one found. A crash (or a leak, a
# timeout, memory past the limit) keeps its input in the crash folder, $BULEX_FUZZ_CRASH_DIR or
# <build>/crashes/<harness>/, prints its path and fails the script; the corpus grown meanwhile
# is dropped.
#
#   scripts/fuzz.sh [SECONDS [HARNESS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
crashes=${BULEX_FUZZ_CRASH_DIR:-$build/crashes}
jobs=${BULEX_FUZZ_JOBS:-$(nproc)}
seconds=${1:-60}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(function_file values formula pla)
"$root/scripts/install-deps.sh" clang

flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DBULEX_BUILD_TESTS=OFF -DBULEX_BUILD_BENCHMARKS=OFF \
    -DBULEX_BUILD_FUZZERS=ON > /dev/null
cmake --build "$build" -j"$jobs" --target "${harnesses[@]/%/_fuzzer}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kept=()
failed=()
for harness in "${harnesses[@]}"; do
    mkdir -p "$work/$harness" "$crashes/$harness"
    echo "Fuzzing $harness for $seconds s"
    log="$work/$harness.log"
    status=0
    (cd "$work" && "$build/bin/${harness}_fuzzer" -max_total_time="$seconds" \
        -print_final_stats=1 -max_len=70000 -artifact_prefix="$crashes/$harness/" \
        "$work/$harness" "$root/tests/fuzz/seeds/$harness") > "$log" 2>&1 || status=$?
    tail -n 12 "$log"
    if [ "$status" -ne 0 ]; then
        failed+=("$harness")
        # libFuzzer names each input it keeps: "Test unit written to PATH".
        while IFS= read -r path; do
            kept+=("$path")
        done < <(sed -n 's/.*Test unit written to //p' "$log")
    fi
done

[ ${#failed[@]} -eq 0 ] && exit 0
echo "Failed: ${failed[*]}" >&2
for path in "${kept[@]}"; do
    echo "Kept: $path" >&2
done
exit 1
