#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the readers of outside input with Clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60) from its seeds under
# tests/fuzz/seeds/. A crash leaves its input in the work directory and fails the script.
#
#   scripts/fuzz.sh [SECONDS [HARNESS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(function_file values formula pla)
"$root/scripts/install-deps.sh" clang

flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DBULEX_BUILD_TESTS=OFF -DBULEX_BUILD_BENCHMARKS=OFF \
    -DBULEX_BUILD_FUZZERS=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target "${harnesses[@]/%/_fuzzer}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for harness in "${harnesses[@]}"; do
    mkdir -p "$work/$harness"
    echo "Fuzzing $harness for $seconds s"
    (cd "$work" && "$build/bin/${harness}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -max_len=70000 "$work/$harness" "$root/tests/fuzz/seeds/$harness" 2>&1 | tail -n 12)
done
