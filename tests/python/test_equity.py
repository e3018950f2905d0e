"""Equity from Python, against the tests' own judge over every river card, its hands, progress and
time limit, and its manners: seeds, threads, the interpreter lock and Ctrl-C."""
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


@pytest.mark.parametrize("call", [
    'holdem.equity(["random", "random", "random"], exact=False, stderr=1e-9, time_limit=30)',
    # An exact count of 1.6 million deals, which classes them before it counts any.
    'holdem.equity(["random", "random"], exact=True)',
])
def test_ctrl_c_stops_a_long_calculation_at_once(call):
    script = textwrap.dedent("""
        import sys, time, holdem
        print("started", flush=True)
        start = time.perf_counter()
        try:
            CALL
        except KeyboardInterrupt:
            print("interrupted after", time.perf_counter() - start, flush=True)
    """).replace("CALL", call)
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


def rule_combos(pairs=(), suited=(), offsuit=()):
    """The hands of whole kinds by the rules, as sorted [first, second] codes, higher rank first
    and of a pair the lower suit first."""
    hands = []
    for rank in pairs:
        hands += [[s1 * 100 + rank, s2 * 100 + rank] for s1 in range(1, 5) for s2 in range(s1 + 1, 5)]
    for high, low in suited:
        hands += [[s * 100 + high, s * 100 + low] for s in range(1, 5)]
    for high, low in offsuit:
        hands += [[s1 * 100 + high, s2 * 100 + low] for s1 in range(1, 5) for s2 in range(1, 5) if s1 != s2]
    return sorted(hands)


def test_combos_are_a_range_s_hands_in_the_library_s_order():
    cases = [
        ("QQ+,AKs", rule_combos(pairs=(12, 13, 14), suited=[(14, 13)])),
        ("AhKh, 2d2c", [[114, 113], [202, 302]]),
        ("KQo", rule_combos(offsuit=[(13, 12)])),
        ("0.5%", rule_combos(pairs=(13, 14))),
    ]
    for text, hands in cases:
        got = holdem.combos(text)
        assert got.dtype == numpy.int16 and got.shape == (len(hands), 2)
        assert got.tolist() == hands, text
    assert len(holdem.combos("random")) == 1326


def test_hand_equities_add_up_to_each_player_s_and_leave_out_what_clashes():
    result = holdem.equity(["TT+", "AhKh"], board="Th 7c 2d", hand_equities=True)
    assert result.exact and len(result.hands) == 2
    tens = result.hands[0]
    # TT+ loses the tens with the board's Th and the hands that hold the Ah or the Kh.
    expected = [hand for hand in rule_combos(pairs=range(10, 15))
                if not {110, 114, 113} & set(hand)]
    assert tens.cards.tolist() == expected
    for player, hands in enumerate(result.hands):
        assert hands.showdowns.sum() == result.showdowns
        assert hands.wins.sum() == result.wins[player]
        assert hands.tie_shares.sum() == result.tie_shares[player]
        shares = (hands.wins * holdem.EquityResult.POT_SHARES + hands.tie_shares)
        assert numpy.allclose(hands.equities, shares / (hands.showdowns * holdem.EquityResult.POT_SHARES))
    assert holdem.equity(["TT+", "AhKh"], board="Th 7c 2d").hands is None


def test_progress_rises_to_one_on_the_calling_thread():
    seen = []
    caller = threading.get_ident()
    holdem.equity(["QQ+,AKs", "22+,A2s+,KTo+"], exact=True, threads=2,
                  progress=lambda done: seen.append((done, threading.get_ident())))
    fractions = [done for done, _ in seen]
    assert fractions and fractions == sorted(fractions) and fractions[-1] == 1.0
    assert all(0 <= done <= 1 for done in fractions)
    assert {thread for _, thread in seen} == {caller}


def test_an_exception_in_progress_stops_the_calculation_and_reaches_the_caller():
    class Enough(Exception):
        pass

    def progress(done):
        raise Enough(done)

    start = time.perf_counter()
    with pytest.raises(Enough):
        holdem.equity(["random"] * 3, exact=False, stderr=1e-9, time_limit=30, progress=progress)
    assert time.perf_counter() - start < 5


def test_a_time_limit_ends_sampling_with_what_it_has():
    start = time.perf_counter()
    result = holdem.equity(["random"] * 3, exact=False, stderr=1e-9, time_limit=0.2)
    assert 0.15 < time.perf_counter() - start < 5
    assert not result.exact and result.showdowns > 0
    assert abs(result.equities.sum() - 1) < 1e-9


def test_a_result_reads_as_one_line_a_player_and_as_an_html_table():
    result = holdem.equity(["AhKh", [412, 312]], "2h 7h Tc")
    lines = repr(result).splitlines()
    assert lines[0] == "EquityResult(exact, 990 showdowns)"
    assert [line.split() for line in lines[1:]] == [["AhKh", "0.5444"], ["QsQd", "0.4556"]]
    sampled = holdem.equity(["AhKh", "QQ"], exact=False, stderr=1e-2)
    assert "±" in repr(sampled).splitlines()[1] and "sampled" in repr(sampled)
    page = result._repr_html_()
    assert page.startswith("<table>") and page.count("<tr>") == 3 and "<td>AhKh</td>" in page


def test_threads_are_those_of_the_cpus_the_process_may_use():
    if not hasattr(os, "sched_setaffinity") or len(os.sched_getaffinity(0)) < 2:
        pytest.skip("needs a settable affinity of two CPUs or more")
    script = textwrap.dedent("""
        import os, sys, threading, time, numpy, holdem
        os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:int(sys.argv[1])])
        most, done = [0], threading.Event()
        def count():
            while not done.is_set():
                most[0] = max(most[0], len(os.listdir("/proc/self/task")))
                time.sleep(0.0005)
        before = len(os.listdir("/proc/self/task"))
        counter = threading.Thread(target=count, daemon=True)
        counter.start()
        hands = numpy.tile(numpy.array([[114, 113, 112, 111, 110, 202, 303]], dtype=numpy.int16), (4_000_000, 1))
        for threads in (None, 0):
            holdem.strengths(hands, threads=threads)
            holdem.equity(["random"] * 3, exact=False, stderr=1e-9, time_limit=0.3, threads=threads)
        done.set()
        counter.join(timeout=10)
        print(most[0] - before - 1)
    """)
    for cpus in (1, 2):
        child = subprocess.run([sys.executable, "-c", script, str(cpus)], capture_output=True,
                               text=True, timeout=60)
        assert child.returncode == 0, child.stderr
        # One thread a CPU, the calling thread among them; a sanitizer's runtime may start one
        # of its own.
        assert cpus - 1 <= int(child.stdout) <= cpus, (cpus, child.stdout)


@pytest.mark.parametrize("text", ["KK+,AKs", "22+,A2s+,KTo+", "KT+,K2s+", "AhKh,2c2d", "random", "QQ,T9s,AhKd"])
def test_a_range_s_text_reads_back_as_its_hands(text):
    hands = holdem.combos(text)
    assert holdem.range_text(hands) == text
    assert holdem.range_text(hands.tolist()[::-1] * 2) == text
    assert holdem.range_text([holdem.card_text(a) + holdem.card_text(b) for a, b in hands.tolist()]) == text


def test_each_next_card_has_the_equity_of_the_board_with_it_added():
    players, board = ["AhKh", "QQ,JJ"], "2h 7h Tc"
    result = holdem.next_card(players, board, dead="3c")
    known = set(holdem.cards(board) + [203, 114, 113])
    assert result.cards.tolist() == [card for card in DECK if card not in known]
    assert result.equities.shape == (len(result), 2) and "QQ,JJ" in repr(result)
    for row, card in enumerate(result.cards.tolist()):
        direct = holdem.equity(players, holdem.cards(board) + [card], dead="3c", exact=True)
        assert result.showdowns[row] == direct.showdowns
        assert result.wins[row].tolist() == direct.wins.tolist()
        assert result.tie_shares[row].tolist() == direct.tie_shares.tolist()
    # A low heart gives AhKh the nut flush, which no river takes away from pairs of queens or jacks.
    hearts = [row for row, card in enumerate(result.cards.tolist()) if 103 <= card <= 109]
    assert len(hearts) == 6 and (result.equities[hearts, 0] == 1).all()


def test_weighted_ranges_at_the_turn_give_the_judges_weighted_equity():
    # Each deal of the two ranges by the judge, weighted by the product of its hands' weights.
    players, board = ["AhKh:0.5,QcQd,JJ@20", "TsTc:0.25,9s8s,0.7(AdKd,AsKs)"], [102, 107, 210, 403]
    won, shown = numpy.zeros(2), 0.0
    for first, weight_one in zip(holdem.combos(players[0]).tolist(), holdem.combo_weights(players[0])):
        for second, weight_two in zip(holdem.combos(players[1]).tolist(), holdem.combo_weights(players[1])):
            if set(first) & set(second) or set(first + second) & set(board):
                continue
            wins, shares = judged_river([first, second], board)
            rivers = 52 - 4 - 4
            weight = weight_one * weight_two
            won += weight * (numpy.array(wins) * 2520 + numpy.array(shares))
            shown += weight * rivers * 2520
    result = holdem.equity(players, board, exact=True, hand_equities=True)
    assert numpy.allclose(result.equities, won / shown, rtol=0, atol=1e-12)
    assert result.equities.tolist() == [
        (w * 2520 + t) / (result.weighted_showdowns * 2520)
        for w, t in zip(result.weighted_wins.tolist(), result.weighted_tie_shares.tolist())
    ]
    assert result.hands[0].weights.tolist() == holdem.combo_weights(players[0]).tolist()
    assert numpy.isclose(result.weighted_categories.sum(axis=1), result.weighted_showdowns).all()


def test_weights_are_read_back_and_refused_where_a_call_takes_none():
    text = "QQ+,AKs:0.5,0.25(JJ,AhQh)"
    hands, weights = holdem.combos(text), holdem.combo_weights(text)
    assert len(hands) == len(weights) == 18 + 4 + 6 + 1
    assert holdem.range_text(hands, weights) == text
    assert holdem.range_text(hands.tolist(), list(weights)) == text
    assert holdem.grid("AKs:0.25,AKo")[0, 1] == 0.25
    with pytest.raises(ValueError, match="length|entries"):
        holdem.range_text(hands, weights[:-1])
    with pytest.raises(ValueError, match="weight"):
        holdem.range_text([(114, 113)], [1.5])
    with pytest.raises(TypeError):
        holdem.range_text([(114, 113)], "1")
    with pytest.raises(ValueError, match="without weights"):
        holdem.next_card(["AhKh", "QQ:0.5,JJ"], "2h 7h Tc")
    with pytest.raises(ValueError, match="player 2.*two weights|player 2.*gave it"):
        holdem.equity(["AhKh", "QQ:0.5,QQ"], "2h 7h Tc")
