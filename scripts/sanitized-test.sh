#!/usr/bin/env bash
# Builds everything with Clang under AddressSanitizer and UndefinedBehaviorSanitizer, with the
# assertions on, and runs the suite there, but for the heavy searches of the label new-search
# that the plain run already covers (a leak inside the system's D-Bus library is suppressed by
# name). Also builds the engine alone against libc++, which keeps it to standard C++.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_SANITIZED_BUILD_DIR:-$root/build-sanitized}
libcxx=${BULEX_LIBCXX_BUILD_DIR:-$root/build-libcxx}
"$root/scripts/install-deps.sh" clang libc++-dev libc++abi-dev chromium coinor-cbc

CXX=clang++ cmake -S "$root" -B "$libcxx" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-stdlib=libc++ -Werror" -DBULEX_BUILD_TESTS=OFF \
    -DBULEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$libcxx" -j"$(nproc)" --target bulex_engine

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DBULEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -LE new-search
