#!/usr/bin/env python3
"""bulex-cli's start-up against /bin/true, timed pair by pair.

Teachers' scripts start bulex-cli thousands of times on small functions, so a run that needs
no search should cost little more than starting a process at all. Runs the two commands in
turn (A B A B ...), each pair on the same machine state, and prints the medians of each
command's wall and CPU time and of the ratios A/B pair by pair: a ratio holds when the
machine's speed drifts, an absolute time does not.

    bench/startup_ratio.py build/bin/bulex-cli            # 50 pairs of --values 01
    bench/startup_ratio.py -n 200 build/bin/bulex-cli --values 0110 --json
"""

import argparse
import os
import statistics
import subprocess
import sys
import time


def timed_run(command):
    """Wall seconds and CPU seconds (user + system) of one run, its output thrown away."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} ended with status {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", "--pairs", type=int, default=50, help="pairs counted (default 50)")
    parser.add_argument("--warmup", type=int, default=3, help="pairs not counted, first")
    parser.add_argument("--baseline", default="/bin/true", help="command B (default /bin/true)")
    parser.add_argument("program", help="bulex-cli")
    parser.add_argument("arguments", nargs=argparse.REMAINDER,
                        help="its arguments (default --values 01)")
    options = parser.parse_args()
    program = [options.program] + (options.arguments or ["--values", "01"])
    baseline = [options.baseline]

    pairs = []
    for i in range(options.warmup + options.pairs):
        pair = (timed_run(program), timed_run(baseline))
        if i >= options.warmup:
            pairs.append(pair)

    def median(values):
        return statistics.median(values)

    print(f"A: {' '.join(program)}\nB: {' '.join(baseline)}\n{len(pairs)} pairs")
    for name, index in (("wall", 0), ("cpu", 1)):
        a = [p[0][index] for p in pairs]
        b = [p[1][index] for p in pairs]
        print(f"{name:4}  A median {median(a) * 1e3:7.3f} ms   B median {median(b) * 1e3:7.3f} ms")
    for name, index in (("wall", 0), ("cpu", 1)):
        ratios = [p[0][index] / p[1][index] for p in pairs if p[1][index] > 0]
        print(f"{name:4} A/B median {median(ratios):.2f}"
              f"  (min {min(ratios):.2f}, max {max(ratios):.2f}, {len(ratios)} pairs)")


if __name__ == "__main__":
    main()
