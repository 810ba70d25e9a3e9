#!/usr/bin/python3
"""Minimises the benchmark's suite of 200 random eight-argument functions with SymPy's
SOPform (Debian's python3-sympy) and with bulex-cli, and compares time and complexity.

Usage: bench/peer_comparison.py BUILD_DIR [COUNT]

The suite is rebuilt with the same generator as bench/random_suite_bench.cpp. SOPform's time
is measured in this process; bulex-cli's is the whole program, start-up included, so the
Google benchmark (bulex_suite_bench) is the figure for the engine itself.
"""

import json
import statistics
import subprocess
import sys
import time

from sympy import symbols
from sympy.logic import SOPform
from sympy.logic.boolalg import And, Or, Not


def suite_values(index):
    state = 1000 + index
    values = []
    for _ in range(256):
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        draw = (state >> 33) % 100
        values.append("1" if draw < 45 else "0" if draw < 90 else "-")
    return "".join(values)


def literal_count(term):
    return len(term.args) if isinstance(term, And) else 1


def complexity(expression):
    """The complexity rule of Булекс: terms (when several) plus the literals of every term of
    two or more; a lone term of fewer than two literals counts 1."""
    terms = expression.args if isinstance(expression, Or) else (expression,)
    conjunctions = sum(literal_count(t) for t in terms if literal_count(t) >= 2)
    if conjunctions == 0:
        conjunctions = 1 if len(terms) == 1 else 0
    return conjunctions + (len(terms) if len(terms) > 1 else 0)


def main():
    build = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    names = symbols("x8 x7 x6 x5 x4 x3 x2 x1")
    peer_times, ours_times, worse, better, equal = [], [], 0, 0, 0
    for index in range(count):
        values = suite_values(index)
        ones = [[int(b) for b in format(s, "08b")] for s in range(256) if values[s] == "1"]
        dont_cares = [[int(b) for b in format(s, "08b")] for s in range(256) if values[s] == "-"]
        start = time.perf_counter()
        peer = SOPform(names, ones, dont_cares)
        peer_times.append(time.perf_counter() - start)

        start = time.perf_counter()
        report = json.loads(subprocess.run(
            [f"{build}/bin/bulex-cli", "--json", "--max-forms", "1", "--values", values],
            check=True, capture_output=True, text=True).stdout)
        ours_times.append(time.perf_counter() - start)

        theirs, ours = complexity(peer), report["complexity"]
        equal += theirs == ours
        worse += theirs > ours
        better += theirs < ours
    print(f"functions: {count}")
    print(f"SOPform:   median {statistics.median(peer_times) * 1000:.1f} ms, "
          f"max {max(peer_times) * 1000:.1f} ms")
    print(f"bulex-cli: median {statistics.median(ours_times) * 1000:.1f} ms, "
          f"max {max(ours_times) * 1000:.1f} ms (whole program)")
    print(f"complexity: equal {equal}, SOPform higher {worse}, SOPform lower {better}")


if __name__ == "__main__":
    main()
