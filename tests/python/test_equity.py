"""Equity from Python, against the tests' own judge over every river card, and its manners:
seeds, threads, the interpreter lock and Ctrl-C."""
import os
import signal
import subprocess
import sys
import textwrap
import threading
import time

import numpy
import pytest

import holdem
from judge import DECK, showdown_order


def judged_river(hands, board):
    """(wins, tie shares in 1/2520 of a pot) of each hand over every river card, by the judge."""
    wins, shares = [0] * len(hands), [0] * len(hands)
    used = set(board).union(*hands)
    for river in (card for card in DECK if card not in used):
        values = [showdown_order(list(hand) + board + [river]) for hand in hands]
        best = max(values)
        winners = [i for i, value in enumerate(values) if value == best]
        for i in winners:
            if len(winners) == 1:
                wins[i] += 1
            else:
                shares[i] += 2520 // len(winners)
    return wins, shares


TURNS = [
    # name, hands, turn board
    ("flush draw against an overpair", [(114, 113), (412, 312)], [102, 107, 210, 403]),
    ("three players, one drawing dead", [(114, 214), (113, 213), (302, 303)], [314, 413, 109, 209]),
    ("a straight on the board splits", [(102, 203), (402, 303)], [410, 111, 212, 313]),
]


@pytest.mark.parametrize("name, hands, board", TURNS)
def test_exact_equity_at_the_turn_is_the_judges(name, hands, board):
    result = holdem.equity([list(hand) for hand in hands], board)
    wins, shares = judged_river(hands, board)
    assert result.exact and not result.stopped and result.showdowns == 52 - 4 - 2 * len(hands)
    assert result.wins.tolist() == wins and result.tie_shares.tolist() == shares
    expected = (numpy.array(wins) * 2520 + numpy.array(shares)) / (result.showdowns * 2520)
    assert numpy.allclose(result.equities, expected) and not result.standard_errors.any()
    assert result.categories.shape == (len(hands), 9)
    assert result.categories.sum(axis=1).tolist() == [result.showdowns] * len(hands)


def test_ranges_texts_and_cards_name_the_same_hands():
    by_text = holdem.equity(["AhKh", "QsQd"], "2h 7h Tc")
    by_codes = holdem.equity([(114, 113), ["Qs", "Qd"]], [102, 107, 210])
    assert by_text.wins.tolist() == by_codes.wins.tolist() == [539, 451]
    assert by_text.showdowns == 990


def test_sampling_is_the_same_for_a_seed_on_any_threads():
    runs = [holdem.equity(["AKs", "QQ"], exact=False, stderr=2e-3, seed=5, threads=t)
            for t in (1, 3)]
    assert not runs[0].exact and runs[0].showdowns > 0
    assert runs[0].wins.tolist() == runs[1].wins.tolist()
    assert (runs[0].standard_errors <= 2e-3).all()
    other = holdem.equity(["AKs", "QQ"], exact=False, stderr=2e-3, seed=6)
    assert other.wins.tolist() != runs[0].wins.tolist()


def test_the_calculation_leaves_the_interpreter_to_other_threads():
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    ticker = threading.Thread(target=tick, daemon=True)
    ticker.start()
    try:
        start = time.perf_counter()
        holdem.equity(["QQ+,AKs", "22+,A2s+,KTo+"], exact=True, threads=1)
        end = time.perf_counter()
    finally:
        done.set()
        ticker.join(timeout=10)
    assert sum(start < t < end for t in ticks) >= (end - start) / 0.01


def test_ctrl_c_stops_a_long_calculation_at_once():
    script = textwrap.dedent("""
        import sys, time, holdem
        print("started", flush=True)
        start = time.perf_counter()
        try:
            holdem.equity(["random", "random", "random"], exact=False, stderr=1e-9)
        except KeyboardInterrupt:
            print("interrupted after", time.perf_counter() - start, flush=True)
    """)
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE, text=True,
                             env=dict(os.environ))
    try:
        assert child.stdout.readline() == "started\n"
        time.sleep(0.5)
        sent = time.perf_counter()
        child.send_signal(signal.SIGINT)
        output, _ = child.communicate(timeout=10)
        assert output.startswith("interrupted after")
        assert time.perf_counter() - sent < 0.5
    finally:
        child.kill()
        child.wait()
