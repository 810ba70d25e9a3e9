#!/usr/bin/env bash
# Runs the cases of bulex_near_symmetric_bench through bulex-cli, one process each and JOBS at
# a time: once with the default options and once with --max-forms 1 (and --json, whose data
# the check reads). Each case's least complexity is checked against cbc: the prime implicants
# and the core are found here by trying every term, cbc solves the table left after the core
# as a 0-1 program (cost of a row 1 + its literals for two or more literals, else 1; each open
# set covered) and the least complexity must be the core's cost plus cbc's optimum, or the
# literals of a lone term covering everything when that is less. The primes, the core, the
# open sets and the listed form are compared with bulex's too. Prints per number of
# arguments: wall times of both passes (median, 95th percentile, max), how many met the goal
# (2 s for 7 arguments, 5 s for 8) and 0.5 s, the peak memory, cbc's median time, the median
# of bulex's --max-forms 1 time over cbc's, every mismatch and the ten slowest cases.
#
#   bench/near_symmetric_survey.sh [bulex-cli [time limit in s]]
#
# Defaults: build/bin/bulex-cli, 60 s. The case list comes from bulex_near_symmetric_bench
# beside bulex-cli (`--list-cases`) or from BENCH. SEED draws the cases from another seed,
# FAMILY (near, scattered or classes) takes another family of that bench,
# SAMPLE=k runs every k-th case only, JOBS sets the processes at a time (default 6), KEEP=dir
# keeps the per-case records there. Needs /usr/bin/time (Debian package time), timeout, cbc
# (coinor-cbc) and python3. Exit status 1 when any case disagrees with cbc.
set -euo pipefail

cli=${1:-build/bin/bulex-cli}
limit=${2:-60}
jobs=${JOBS:-6}
sample=${SAMPLE:-1}
bench=${BENCH:-$(dirname "$cli")/bulex_near_symmetric_bench}

for program in "$cli" "$bench"; do
    [ -x "$program" ] || { echo "missing: $program (build it first)" >&2; exit 2; }
done
for program in /usr/bin/time timeout cbc python3; do
    command -v "$program" >/dev/null || { echo "missing: $program" >&2; exit 2; }
done
cli=$(realpath "$cli")

records=${KEEP:-$(mktemp -d)}
mkdir -p "$records"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$records"' EXIT

# The check of one case against cbc; prints "<cbc s> <cbc state> <expected> <verdict>".
# cbc state: optimal, none (nothing open after the core), timeout or failed; expected: "-"
# when cbc proved no optimum; verdict: ok, nobulex (the --max-forms 1 run gave no data),
# unchecked (cbc proved no optimum; the rest agreed) or MISMATCH:<what>.
cat >"$records/check.py" <<'PYTHON'
import json, os, subprocess, sys, time

n, negate, values, report, work, limit = (int(sys.argv[1]), sys.argv[2] == "1", sys.argv[3],
                                          sys.argv[4], sys.argv[5], sys.argv[6])
full = (1 << n) - 1
target = "0" if negate else "1"
allowed = [v in (target, "-") for v in values]
targets = [s for s, v in enumerate(values) if v == target]

# implicant[mask][value]: the term fixing the arguments of mask to value holds only allowed
# sets. Terms with more fixed arguments first, each from its two halves on a free argument.
implicant = [[False] * (1 << n) for _ in range(1 << n)]
for mask in sorted(range(1 << n), key=lambda m: -bin(m).count("1")):
    free = full & ~mask
    low = free & -free
    sub = mask
    while True:
        if mask == full:
            implicant[mask][sub] = allowed[sub]
        else:
            implicant[mask][sub] = (implicant[mask | low][sub] and
                                    implicant[mask | low][sub | low])
        if sub == 0:
            break
        sub = (sub - 1) & mask


def sets_of(term):
    mask, value = term
    free = full & ~mask
    sub, out = free, []
    while True:
        out.append(value | sub)
        if sub == 0:
            return out
        sub = (sub - 1) & free


primes = []
for mask in range(1 << n):
    sub = mask
    while True:
        if implicant[mask][sub] and all(not implicant[mask & ~(1 << b)][sub & ~(1 << b)]
                                        for b in range(n) if mask >> b & 1):
            primes.append((mask, sub))
        if sub == 0:
            break
        sub = (sub - 1) & mask
target_set = set(targets)
covers = {p: [s for s in sets_of(p) if s in target_set] for p in primes}
relevant = [p for p in primes if covers[p]]
literals = lambda p: bin(p[0]).count("1")
cost = lambda p: 1 + (literals(p) if literals(p) >= 2 else 0)
holders = {s: [] for s in targets}
for p in relevant:
    for s in covers[p]:
        holders[s].append(p)
core = {hs[0] for hs in holders.values() if len(hs) == 1}
covered = {s for p in core for s in covers[p]}
open_sets = [s for s in targets if s not in covered]
rows = [p for p in relevant if p not in core and any(s not in covered for s in covers[p])]

cbc_seconds, cbc_state, optimum = 0.0, "none", 0
if open_sets:
    model = os.path.join(work, "cover.lp")
    solution = os.path.join(work, "solution.txt")
    with open(model, "w") as out:
        out.write("Minimize\n obj:")
        for i, p in enumerate(rows):
            out.write(("\n " if i % 8 == 7 else " ") + "+ %d x%d" % (cost(p), i))
        out.write("\nSubject To\n")
        for k, s in enumerate(open_sets):
            out.write(" s%d:" % k)
            out.write("".join(" + x%d" % i for i, p in enumerate(rows) if s in covers[p]))
            out.write(" >= 1\n")
        out.write("Binary\n")
        for i in range(len(rows)):
            out.write(("\n" if i % 16 == 15 else " ") + "x%d" % i)
        out.write("\nEnd\n")
    start = time.perf_counter()
    status = subprocess.run(["timeout", limit, "cbc", model, "threads", "1", "solve",
                             "solution", solution], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL).returncode
    cbc_seconds = time.perf_counter() - start
    cbc_state = "timeout" if status == 124 else "failed"
    if status == 0 and os.path.exists(solution):
        first = open(solution).readline().split()
        if first and first[0] == "Optimal" and "value" in first:
            cbc_state = "optimal"
            optimum = round(float(first[first.index("value") + 1]))
expected = sum(cost(p) for p in core) + optimum
for p in relevant:
    if len(covers[p]) == len(targets):
        expected = min(expected, literals(p))

problems = []
try:
    data = json.load(open(report))
except (OSError, ValueError):
    data = None
if data is None:
    verdict = "nobulex"
else:
    def term_of(text):
        mask = value = 0
        for j, c in enumerate(text):
            bit = 1 << (n - 1 - j)
            if c != "x":
                mask |= bit
                value |= bit if c == "1" else 0
        return mask, value
    theirs = [term_of(t) for t in data["primeImplicants"]]
    if set(theirs) != set(relevant) and set(theirs) != set(primes):
        problems.append("primes(%d/%d)" % (len(theirs), len(relevant)))
    if {theirs[i - 1] for i in data["core"]} != core:
        problems.append("core(%d/%d)" % (len(data["core"]), len(core)))
    if data["openSetCount"] != len(open_sets):
        problems.append("open(%d/%d)" % (data["openSetCount"], len(open_sets)))
    if cbc_state in ("optimal", "none") and data["complexity"] != expected:
        problems.append("complexity(%d/%d)" % (data["complexity"], expected))
    if not data["minimalCovers"]:
        problems.append("noform")
    else:
        form = [theirs[i - 1] for i in data["minimalCovers"][0]]
        held = {s for p in form for s in sets_of(p)}
        price = literals(form[0]) if len(form) == 1 else sum(cost(p) for p in form)
        if not target_set <= held or any(not implicant[p[0]][p[1]] for p in form):
            problems.append("form-covers")
        if price != data["complexity"]:
            problems.append("form-price(%d)" % price)
    verdict = "MISMATCH:" + ",".join(problems) if problems else "ok"
solved = cbc_state in ("optimal", "none")
if verdict == "ok" and not solved:
    verdict = "unchecked"
print("%.4f %s %s %s" % (cbc_seconds, cbc_state, expected if solved else "-", verdict))
PYTHON

# One bulex-cli run: "<seconds> <peak KiB> <ending>" with the wall time to the microsecond;
# ending: ok, timeout or error(status).
timed_run() {
    local out=$1 times=$2
    shift 2
    local status=0 start=$EPOCHREALTIME
    /usr/bin/time -f "%e %M" -o "$times" timeout "$limit" "$cli" "$@" >"$out" 2>&1 || status=$?
    local end=$EPOCHREALTIME
    local ending=ok
    if [ "$status" -eq 124 ]; then
        ending=timeout
    elif [ "$status" -ne 0 ]; then
        ending="error($status)"
    fi
    # /usr/bin/time writes its own line first when the command failed: take the last.
    local kib
    kib=$(tail -n 1 "$times" | awk '{ print $2 }')
    echo "$(awk -v a="${start/,/.}" -v b="${end/,/.}" 'BEGIN { printf "%.4f", b - a }') ${kib:-0} $ending"
}

# One case: "<n> <full s> <KiB> <ending> <complexity> <one s> <KiB> <ending> <cbc s> <cbc state>
# <expected> <verdict> <name> <values>" into its own record file.
run_case() {
    local index=$1 name=$2 n=$3 negate=$4 values=$5
    local dir="$records/$index"
    mkdir -p "$dir"
    local flags=(--values "$values")
    [ "$negate" = 1 ] && flags+=(--negate)
    local full one complexity
    full=$(timed_run "$dir/full.out" "$dir/full.time" "${flags[@]}")
    complexity=$(sed -n 's/^Сложность: //p' "$dir/full.out" | tail -n 1)
    one=$(timed_run "$dir/one.json" "$dir/one.time" "${flags[@]}" --max-forms 1 --json)
    local check
    check=$(python3 "$records/check.py" "$n" "$negate" "$values" "$dir/one.json" "$dir" "$limit")
    # The default run's complexity must be the same as the checked one.
    read -r _ _ expected verdict <<<"$check"
    if [ -n "$complexity" ] && [ "$expected" != - ] && [ "$complexity" != "$expected" ] &&
        [ "${verdict%%:*}" != MISMATCH ]; then
        check="${check% *} MISMATCH:full-complexity($complexity/$expected)"
    fi
    echo "$n $full ${complexity:--} $one $check $name $values" >"$records/$index.rec"
    rm -f "$dir/cover.lp" "$dir/solution.txt"
    [ -n "${KEEP:-}" ] || rm -rf "$dir"
}
export -f run_case timed_run
export records limit cli KEEP

"$bench" --list-cases ${SEED:+--seed "$SEED"} ${FAMILY:+--family "$FAMILY"} |
    awk -v k="$sample" '(NR - 1) % k == 0 { print NR, $0 }' |
    xargs -P "$jobs" -n 5 bash -c 'run_case "$@"' _

cat "$records"/*.rec | sort -k1,1n -k13 >"$records/all.txt"

python3 - "$records/all.txt" "$limit" <<'PYTHON'
import math, statistics, sys

limit = float(sys.argv[2])
cases = [line.split() for line in open(sys.argv[1])]
goal = {7: 2.0, 8: 5.0}


def percentile(xs, q):
    xs = sorted(xs)
    return xs[max(0, math.ceil(q * len(xs)) - 1)]


def show(seconds, ending):
    return (">%g" % limit) if ending == "timeout" else "%.2f" % seconds


mismatches, odd = [], []
for n in sorted({int(c[0]) for c in cases}):
    rows = [c for c in cases if int(c[0]) == n]
    print("== %d arguments: %d cases" % (n, len(rows)))
    for label, t, k, e in (("default", 1, 2, 3), ("--max-forms 1", 5, 6, 7)):
        seconds = [limit if c[e] == "timeout" else float(c[t]) for c in rows]
        ok = [c[e] == "ok" for c in rows]
        within = sum(1 for s, good in zip(seconds, ok) if good and s <= goal[n])
        fast = sum(1 for s, good in zip(seconds, ok) if good and s <= 0.5)
        print("  %-14s median %.3f s  95%% %.3f s  max %s s  within %.0f s %d  within 0.5 s %d"
              "  peak %.1f MiB  timeouts %d  errors %d" % (
                  label, statistics.median(seconds), percentile(seconds, 0.95),
                  show(max(seconds), "timeout" if max(seconds) >= limit else "ok"), goal[n],
                  within, fast, max(int(c[k]) for c in rows) / 1024,
                  sum(c[e] == "timeout" for c in rows),
                  sum(c[e].startswith("error") for c in rows)))
    solved = [c for c in rows if c[9] == "optimal"]
    if solved:
        ratios = [float(c[5]) / float(c[8]) for c in solved
                  if c[7] == "ok" and float(c[8]) > 0]
        print("  cbc            %d tables open after the core, median %.3f s, max %.3f s;"
              " median ratio bulex --max-forms 1 / cbc %s" % (
                  len(solved), statistics.median(float(c[8]) for c in solved),
                  max(float(c[8]) for c in solved),
                  "%.2f" % statistics.median(ratios) if ratios else "-"))
    for c in rows:
        if c[9] in ("timeout", "failed"):
            print("  cbc %s after %.1f s (bulex %s): %s %s" % (
                c[9], float(c[8]), show(float(c[5]), c[7]), c[12], c[13]))
    print("  slowest (default run):")
    for c in sorted(rows, key=lambda c: (c[3] != "timeout", -float(c[1])))[:10]:
        print("    %s s  %s s(1 form)  cbc %.3f s  %s %s" % (
            show(float(c[1]), c[3]), show(float(c[5]), c[7]), float(c[8]), c[12], c[13]))
    for c in rows:
        if c[11].startswith("MISMATCH"):
            mismatches.append(c)
        for t, k, e, label in ((1, 2, 3, "default"), (5, 6, 7, "--max-forms 1")):
            if c[e] != "ok" or int(c[k]) > (1024 + 64) * 1024:
                odd.append("%s: %s %s, %s s, %.1f MiB  %s" % (
                    c[12], label, c[e], c[t], int(c[k]) / 1024, c[13]))
print("== mismatches against cbc: %d" % len(mismatches))
for c in mismatches:
    print("  !!! %s %s (bulex %s, expected %s)  %s" % (c[12], c[11], c[4], c[10], c[13]))
print("== timeouts, errors, memory above 1088 MiB: %d" % len(odd))
for line in odd:
    print("  " + line)
sys.exit(1 if mismatches else 0)
PYTHON
