#!/usr/bin/env bash
# Runs the cases of bulex_textbook_bench through bulex-cli, one process each and as many at a
# time as there are cores, and prints per number of arguments: the cases, the slowest wall time,
# the peak memory, how many met the time goal (0.5 s up to 6 arguments, 2 s for 7, 10 s for 8)
# and how many were counted exactly. A case past the time limit counts as slow and not counted.
#
#   bench/textbook_survey.sh [bulex-cli [time limit in s [largest n [smallest n]]]]
#
# Defaults: build/bin/bulex-cli, 60 s, 8, 1. The case list comes from bulex_textbook_bench
# beside bulex-cli (`--list-cases`). JOBS sets the processes at a time; KEEP=dir keeps the
# per-case records there.
set -euo pipefail

cli=${1:-build/bin/bulex-cli}
limit=${2:-60}
largest=${3:-8}
smallest=${4:-1}
jobs=${JOBS:-$(nproc)}
bench=$(dirname "$cli")/bulex_textbook_bench

for program in "$cli" "$bench"; do
    [ -x "$program" ] || { echo "missing: $program (build it first)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "missing: /usr/bin/time (Debian package time)" >&2; exit 2; }

records=${KEEP:-$(mktemp -d)}
mkdir -p "$records"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$records"' EXIT

# One case: "<n> <seconds> <peak KiB> <ending> <exact> <name>" into its own record file.
# ending: ok, timeout or error (status); exact: 1 when the forms were counted.
run_case() {
    local index=$1 name=$2 n=$3 negate=$4 values=$5
    local out="$records/$index.out" times="$records/$index.time"
    local flags=(--values "$values" --max-forms 1000)
    [ "$negate" = 1 ] && flags+=(--negate)
    local status=0
    /usr/bin/time -f "%e %M" -o "$times" timeout "$limit" "$cli" "${flags[@]}" >"$out" 2>&1 ||
        status=$?
    local ending=ok exact=0
    if [ "$status" -eq 124 ]; then
        ending=timeout
    elif [ "$status" -ne 0 ] || ! grep -q '^Сложность: ' "$out"; then
        ending="error($status)"
    elif ! grep -q 'не подсчитано' "$out"; then
        exact=1
    fi
    # /usr/bin/time writes its own line first when the command failed: take the last.
    local seconds kib
    read -r seconds kib < <(tail -n 1 "$times")
    echo "$n $seconds $kib $ending $exact $name" >"$records/$index.rec"
}
export -f run_case
export records limit cli

"$bench" --list-cases |
    awk -v lo="$smallest" -v hi="$largest" '$2 >= lo && $2 <= hi { print NR, $0 }' |
    xargs -P "$jobs" -n 5 bash -c 'run_case "$@"' _

cat "$records"/*.rec | sort -k1,1n -k6 >"$records/all.txt"

awk '
function goal(n) { return n <= 6 ? 0.5 : n == 7 ? 2 : 10 }
{
    n = $1; cases[n]++
    if ($2 > slowest[n]) { slowest[n] = $2; slowestName[n] = $6 }
    if ($3 > peak[n]) peak[n] = $3
    if ($4 == "ok" && $2 <= goal(n)) within[n]++
    if ($5 == 1) exact[n]++
    if ($4 == "timeout") timeouts[n]++
    else if ($4 != "ok") errors[n]++
    if ($6 ~ /^counter8/ && ($4 != "ok" || $2 > 10)) slowCounters++
}
END {
    printf "%2s %6s %9s %9s %12s %12s %8s %6s  %s\n", "n", "cases", "slowest s", "peak MiB",
        "within goal", "exact count", "timeout", "error", "slowest case"
    for (n = 1; n <= 8; n++) {
        if (!cases[n]) continue
        printf "%2d %6d %9.2f %9.1f %5d (%4.1fs) %7d %3d%% %8d %6d  %s\n", n, cases[n],
            slowest[n], peak[n] / 1024, within[n], goal(n), exact[n],
            100 * exact[n] / cases[n], timeouts[n], errors[n], slowestName[n]
    }
    if (slowCounters) printf "counter bits of 8 over 10 s or unfinished: %d\n", slowCounters
}' "$records/all.txt"
