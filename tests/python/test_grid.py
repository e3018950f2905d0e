"""The 13 x 13 grid of starting hands: its layout, its cells against the combos, and the README's
example that draws it."""
import os
import pathlib
import subprocess
import sys

import numpy
import pytest

import holdem

RANKS = "AKQJT98765432"


def label_of(first, second):
    """A hand's kind as range tools write it, from its two codes, by the rules."""
    high, low = sorted((first % 100, second % 100), reverse=True)
    text = RANKS[14 - high] + RANKS[14 - low]
    return text if high == low else text + ("s" if first // 100 == second // 100 else "o")


def test_labels_put_pairs_on_the_diagonal_suited_above_and_offsuit_below():
    labels = holdem.grid_labels()
    assert labels.shape == (13, 13)
    assert [labels[0, 0], labels[0, 1], labels[1, 0], labels[12, 12], labels[3, 7], labels[7, 3]] == [
        "AA", "AKs", "AKo", "22", "J7s", "J7o"]
    assert len(set(labels.flat)) == 169


def test_a_range_s_grid_holds_the_share_of_each_kind_it_names():
    cases = [
        ("QQ+,AKs", {"AA": 1, "KK": 1, "QQ": 1, "AKs": 1}),
        ("AhKh, AhKd, 7c7d", {"AKs": 1 / 4, "AKo": 1 / 12, "77": 1 / 6}),
        ("random", None),
    ]
    labels = holdem.grid_labels()
    for text, shares in cases:
        cells = holdem.grid(text)
        for (row, column), label in numpy.ndenumerate(labels):
            want = 1.0 if shares is None else shares.get(label, 0.0)
            assert cells[row, column] == pytest.approx(want), (text, label)


def test_a_result_s_grid_is_each_kind_s_equity_over_its_hands_showdowns():
    result = holdem.equity(["random", "QQ"], board="Jh 7c 2d", hand_equities=True)
    hands = result.hands[0]
    won, shown = {}, {}
    for (first, second), showdowns, wins, ties in zip(hands.cards.tolist(), hands.showdowns.tolist(),
                                                      hands.wins.tolist(), hands.tie_shares.tolist()):
        label = label_of(first, second)
        won[label] = won.get(label, 0) + wins * holdem.EquityResult.POT_SHARES + ties
        shown[label] = shown.get(label, 0) + showdowns * holdem.EquityResult.POT_SHARES
    cells = holdem.grid(result)
    for (row, column), label in numpy.ndenumerate(holdem.grid_labels()):
        if label in shown:
            assert cells[row, column] == pytest.approx(won[label] / shown[label]), label
        else:
            assert numpy.isnan(cells[row, column]), label
    # A player of one hand fills one cell.
    assert numpy.isnan(holdem.grid(holdem.equity(["QQ", "AhKh"], hand_equities=True), 1)).sum() == 168


def test_the_readme_s_example_draws_the_grid(tmp_path):
    pytest.importorskip("matplotlib")
    example = pathlib.Path(__file__).parents[2] / "doc" / "range_grid.py"
    picture = tmp_path / "grid.png"
    subprocess.run([sys.executable, str(example), str(picture)], check=True, timeout=120,
                   env=dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path)))
    assert picture.read_bytes().startswith(b"\x89PNG") and picture.stat().st_size > 10_000
