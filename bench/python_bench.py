"""The Python package's speed beside the C++ benchmarks', measured in one run.

Usage: python3 bench/python_bench.py BUILD, BUILD a build folder with the Python package and the
benchmarks (holdem_bench, holdem_equity_bench). Prints a Markdown table: strengths over
10,000,000 random seven-card hands on every core and on one thread (int32 and int16) against
BM_HandStrengthRandom<7>, strength from a Python loop,
and exact equity on the equity benchmark's first row against its C++ time.
"""

import json
import pathlib
import statistics
import subprocess
import sys
import time

import numpy

build = pathlib.Path(sys.argv[1])
sys.path.insert(0, str(build / "src" / "python"))
import holdem  # noqa: E402

RUNS = 7


def cpp(program: str, pattern: str) -> dict:
    """The named benchmark's figures from a run of a C++ benchmark program."""
    output = subprocess.run(
        [str(build / "bench" / program), f"--benchmark_filter={pattern}", "--benchmark_format=json",
         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    return next(b for b in json.loads(output)["benchmarks"] if b["aggregate_name"] == "median")


def median_seconds(call, *args) -> float:
    """The median time of a call over several runs, each on fresh arguments made by args."""
    times = []
    for _ in range(RUNS):
        inputs = [make() for make in args]
        start = time.perf_counter()
        kept = call(*inputs)
        times.append(time.perf_counter() - start)
        del kept
    return statistics.median(times)


def random_hands(count: int, seed: int) -> numpy.ndarray:
    """count random hands of seven distinct cards, as int32 codes in C order."""
    generator = numpy.random.default_rng(seed)
    indices = generator.integers(0, 52, size=(count, 7))
    while True:
        ordered = numpy.sort(indices, axis=1)
        clashing = numpy.flatnonzero((ordered[:, 1:] == ordered[:, :-1]).any(axis=1))
        if clashing.size == 0:
            break
        indices[clashing] = generator.integers(0, 52, size=(clashing.size, 7))
    return ((indices // 13 + 1) * 100 + indices % 13 + 2).astype(numpy.int32)


hands_count = 10_000_000
seeds = iter(range(1, 1000))
cpp_strength = cpp("holdem_bench", "^BM_HandStrengthRandom<7>$")["items_per_second"] / 1e6
fresh = lambda: random_hands(hands_count, next(seeds))  # noqa: E731
python_batch = hands_count / median_seconds(holdem.strengths, fresh) / 1e6
python_single = hands_count / median_seconds(lambda h: holdem.strengths(h, threads=1), fresh) / 1e6
fresh16 = lambda: random_hands(hands_count, next(seeds)).astype(numpy.int16)  # noqa: E731
python_single16 = hands_count / median_seconds(lambda h: holdem.strengths(h, threads=1), fresh16) / 1e6
loop_hands = random_hands(100_000, 0).tolist()
start = time.perf_counter()
loop_strengths = [holdem.strength(hand) for hand in loop_hands]
python_loop = len(loop_hands) / (time.perf_counter() - start) / 1e6
cpp_equity = cpp("holdem_equity_bench", "^BM_EquityExact/AsAh vs KsKh$")["real_time"]
python_equity = 1e3 * median_seconds(
    lambda: holdem.equity(["AsAh", "KsKh"], exact=True, threads=1))

print("| call | Python | C++ | Python / C++ |")
print("|---|---:|---:|---:|")
print(f"| `strengths`, 10,000,000 random seven-card hands (int32), every core | {python_batch:.0f} M hands/s | "
      f"{cpp_strength:.0f} M hands/s (`BM_HandStrengthRandom<7>`) | {python_batch / cpp_strength:.2f} |")
print(f"| the same, `threads=1` | {python_single:.0f} M hands/s | | {python_single / cpp_strength:.2f} |")
print(f"| the same of int16 codes, `threads=1` | {python_single16:.0f} M hands/s | | "
      f"{python_single16 / cpp_strength:.2f} |")
print(f"| `strength` from a Python loop | {python_loop:.2f} M hands/s | | |")
print(f"| `equity`, AsAh against KsKh, exact, one thread | {python_equity:.2f} ms | "
      f"{cpp_equity:.2f} ms (`BM_EquityExact`) | {cpp_equity / python_equity:.2f} |")
