"""Bad input raises TypeError or ValueError that says what is wrong, and no input crashes, reads
outside memory or hangs."""
import inspect
import itertools
import math
import pathlib
import pydoc

import numpy
import pytest
from hypothesis import given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp

import holdem

BAD_CALLS = [
    # name, call, exception, words of the message
    ("code not a card", lambda: holdem.card_text(115), ValueError, "115 is not a card"),
    ("text not a card", lambda: holdem.card("Ax"), ValueError, "Ax"),
    ("card text of a float", lambda: holdem.card_text(114.0), TypeError, "integer"),
    ("card of a number", lambda: holdem.card(114), TypeError, "str"),
    ("is_card of a str", lambda: holdem.is_card("Ah"), TypeError, "integer"),
    ("four cards", lambda: holdem.strength([114, 113, 112, 111]), ValueError, "5 to 7 cards"),
    ("card twice", lambda: holdem.strength("Ah Kh Ah Jh Th"), ValueError, "card 3: Ah (114) is card 1"),
    ("not a card in a hand", lambda: holdem.strength([114, 113, 112, 111, 99]), ValueError, "card 5"),
    ("huge code", lambda: holdem.strength([114, 113, 112, 111, 2**80]), ValueError, "not a card"),
    ("hand of None", lambda: holdem.strength(None), TypeError, "hand"),
    ("array of floats", lambda: holdem.strengths(numpy.zeros((2, 7))), TypeError, "float64"),
    ("array of bools", lambda: holdem.strengths(numpy.zeros((2, 7), bool)), TypeError, "bool"),
    ("one-dimensional", lambda: holdem.strengths(numpy.arange(7)), ValueError, "shape"),
    ("eight columns", lambda: holdem.strengths(numpy.zeros((2, 8), int)), ValueError, "(2, 8)"),
    ("bad row named", lambda: holdem.strengths([[114, 113, 112, 111, 110]] * 3 + [[114, 113, 112, 111, 415]]),
     ValueError, "hands[3, 4]: 415 is not a card"),
    ("repeat named", lambda: holdem.strengths([[114, 113, 112, 113, 110]]), ValueError,
     "hands[0, 3]: 113 is in that row twice, first at column 1"),
    ("beyond 32 bits", lambda: holdem.strengths(numpy.array([[2**32 + 114, 113, 112, 111, 110]])),
     ValueError, "hands[0, 0]: 4294967410 is not a card"),
    ("a card's code plus the table's size", lambda: holdem.strengths([[114 + 512, 113, 112, 111, 110]]),
     ValueError, "hands[0, 0]: 626 is not a card"),
    ("a card's code less the table's size", lambda: holdem.strengths(
        numpy.array([[113, 112, 111, 110, 114 - 512]], dtype=numpy.int16)), ValueError, "hands[0, 4]: -398 is not a card"),
    ("strengths of texts", lambda: holdem.strengths(numpy.array([["Ah", "Kh", "Qh", "Jh", "Th"]])), TypeError,
     "make card codes of texts with holdem.cards()"),
    ("strength 0", lambda: holdem.category(0), ValueError, "not a strength"),
    ("strengths too large", lambda: holdem.category(numpy.array([5, 7463])), ValueError, "7463"),
    ("category of a float", lambda: holdem.category(1.5), TypeError, "integer"),
    ("six table cards", lambda: holdem.describe("Ah Kh", "2c 3c 4c 5c 6c 7c"), ValueError, "5 cards"),
    ("table card a hole card", lambda: holdem.classify("Ah Kh", "2c 3c 4c 5c Kh"), ValueError,
     "board, card 5: Kh (113) is hole card 2"),
    ("one player", lambda: holdem.equity(["AA"]), ValueError, "player"),
    ("bad range", lambda: holdem.equity(["AA", "KQx"]), ValueError, "player 2"),
    ("player of a number", lambda: holdem.equity(["AA", 5]), TypeError, "player 2"),
    ("players as one text", lambda: holdem.equity("AA,KK"), TypeError, "one text"),
    ("shared card", lambda: holdem.equity(["AhKh", "AhQd"]), ValueError, ""),
    ("negative stderr", lambda: holdem.equity(["AA", "KK"], stderr=-1), ValueError, "stderr"),
    ("exact of a str", lambda: holdem.equity(["AA", "KK"], exact="yes"), TypeError, "exact"),
    ("negative threads", lambda: holdem.strengths([[114, 113, 112, 111, 110]], threads=-1), ValueError,
     "threads"),
    ("a time limit of no time", lambda: holdem.equity(["AA", "KK"], time_limit=0), ValueError, "time_limit"),
    ("an endless time limit", lambda: holdem.equity(["AA", "KK"], time_limit=math.inf), ValueError,
     "time_limit"),
    ("a time limit of a str", lambda: holdem.equity(["AA", "KK"], time_limit="1"), TypeError, "time_limit"),
    ("a progress that cannot be called", lambda: holdem.equity(["AA", "KK"], progress=1), TypeError,
     "progress"),
    ("hand equities of None", lambda: holdem.equity(["AA", "KK"], hand_equities=None), TypeError,
     "hand_equities"),
    ("combos of a list", lambda: holdem.combos(["AA"]), TypeError, "text"),
    ("next card of a full board", lambda: holdem.next_card(["AA", "KK"], "2c 3d 4h 5s 9c"), ValueError,
     "board must hold 3 to 4 cards"),
    ("next card of a flop of two", lambda: holdem.next_card(["AA", "KK"], "2c 3d"), ValueError,
     "board must hold 3 to 4 cards"),
    ("next card of one text of players", lambda: holdem.next_card("AA,KK", "2c 3d 4h"), TypeError, "one text"),
    ("range text of a text", lambda: holdem.range_text("AA"), TypeError, "sequence of hands"),
    ("range text of a hand of one card", lambda: holdem.range_text([[114, 113], [114]]), ValueError,
     "hand 2 must hold 2 cards"),
    ("range text of a card twice", lambda: holdem.range_text(["AhAh"]), ValueError, "hand 1, card 2"),
    ("combos of a bad item", lambda: holdem.combos("AA,QQ+x"), ValueError, '"QQ+x" at character 4'),
    ("a grid of a number", lambda: holdem.grid(5), TypeError, "range text or an EquityResult"),
    ("a grid without hands", lambda: holdem.grid(holdem.equity(["AA", "KK"])), ValueError, "hand_equities"),
    ("a grid of a player not there", lambda: holdem.grid(holdem.equity(["AA", "KK"], hand_equities=True), 2),
     ValueError, "from 0 to 1"),
    ("a strength of a board of two", lambda: holdem.strength("AhKh", "2c3c"), ValueError, "board must hold 3 to 5"),
    ("a strength with a hole card on the board", lambda: holdem.strength("AhKh", "2c 3c Ah"), ValueError,
     "board, card 3: Ah (114) is hole card 1 again"),
    ("threads past 32 bits", lambda: holdem.strengths([[114, 113, 112, 111, 110]], threads=2**32),
     ValueError, "not 4294967296"),
    ("ragged rows", lambda: holdem.strengths([[114, 113, 112, 111, 110], [114, 113]]), TypeError,
     "integer array"),
    ("four columns", lambda: holdem.strengths(numpy.zeros((3, 4), int)), ValueError, "not (3, 4)"),
    ("a negative code named as it is", lambda: holdem.strengths(numpy.array([[-1, 113, 112, 111, 110]],
                                                                          numpy.int16)),
     ValueError, "hands[0, 0]: -1 is not a card"),
    ("a bad row past the first thread's", lambda: holdem.strengths(_with_bad_row(200_000, 150_000)),
     ValueError, "hands[150000, 2]: 415 is not a card"),
    ("strength past 32 bits", lambda: holdem.category(2**32 + 5), ValueError,
     "4294967301 is not a strength"),
    ("a bool as a card", lambda: holdem.strength([True, 113, 112, 111, 110]), TypeError,
     "card 1: a card code must be an integer, not bool"),
    ("a bad text in a hand", lambda: holdem.strength(["Ah", "Kh", "Qh", "Jh", "Tx"]), ValueError,
     'card 5: "Tx" is not a card'),
    ("a player of three cards", lambda: holdem.equity([["Ah", "Kh", "Qh"], "KK"]), ValueError,
     "player 1 must hold 2 cards, not 3"),
    ("one hole card", lambda: holdem.describe("Ah", "2c 3c 4c 5c 6c"), ValueError,
     "hole must hold 2 cards, not 1"),
    ("four table cards", lambda: holdem.describe("Ah Kd", "2c 3c 4c 5c"), ValueError,
     "board must hold 5 cards, not 4"),
    ("a bad range is a range's fault", lambda: holdem.equity(["AA", "KQx"]), ValueError,
     'player 2: range "KQx"'),
    # Hostile input: each ends at once, with an error that names what is wrong.
    ("a lone surrogate as a card", lambda: holdem.card("\ud800"), ValueError, "lone surrogate"),
    ("a lone surrogate in a range", lambda: holdem.equity(["\ud800", "KK"]), ValueError,
     "player 1 is not a text"),
    ("a lone surrogate on the board", lambda: holdem.equity(["AA", "KK"], board="Ah \ud800"),
     ValueError, "board is not a text that can be read"),
    ("an endless hand", lambda: holdem.strength(itertools.count(102)), TypeError, "hand"),
    ("a hand of ten million", lambda: holdem.strength(range(10**7)), ValueError,
     "card 1: 0 is not a card"),
    ("a board of a billion", lambda: holdem.equity(["AA", "KK"], board=range(102, 10**9)),
     ValueError, "board must hold 0 to 5 cards, not 6 or more"),
    ("dead cards of a billion", lambda: holdem.equity(["AA", "KK"], dead=range(102, 10**9)),
     ValueError, "dead, card 14: 115 is not a card"),
    ("threads of a float", lambda: holdem.strengths([[114, 113, 112, 111, 110]], threads=1.5),
     TypeError, "threads must be an integer"),
    ("threads past 64 bits", lambda: holdem.strengths([[114, 113, 112, 111, 110]], threads=2**64),
     ValueError, "not 18446744073709551616"),
    ("stderr not a number", lambda: holdem.equity(["AA", "KK"], stderr=float("nan")), ValueError,
     "stderr must be a positive number"),
    ("a strength of a float", lambda: holdem.category(1.5), TypeError, "strength must be an integer"),
]


def _with_bad_row(rows, bad):
    hands = numpy.tile(numpy.array([[114, 113, 112, 111, 110]], numpy.int32), (rows, 1))
    hands[bad, 2] = 415
    return hands


GOOD_CALLS = [
    # name, call, result
    ("a five-card board", lambda: holdem.equity(["AhKh", "QsQd"], "2c 3d 4h 5s 9c").equities.tolist(),
     [1.0, 0.0]),
    ("the most threads a count holds", lambda: holdem.strengths([[114, 113, 112, 111, 110]],
                                                                threads=2**32 - 1).tolist(),
     [holdem.STRONGEST_HAND]),
    ("threads of zero are every CPU", lambda: holdem.strengths([[114, 113, 112, 111, 110]], threads=0).tolist(),
     [holdem.STRONGEST_HAND]),
    ("equity on the most threads", lambda: holdem.equity(["AhKh", "QsQd"], "2c 3d 4h 5s 9c",
                                                          threads=2**32 - 1).exact, True),
]


@pytest.mark.parametrize("name, call, result", GOOD_CALLS, ids=[row[0] for row in GOOD_CALLS])
def test_good_input_gives_its_result(name, call, result):
    assert call() == result


@pytest.mark.parametrize("name, call, exception, words", BAD_CALLS, ids=[row[0] for row in BAD_CALLS])
def test_bad_input_raises_an_error_that_says_what_is_wrong(name, call, exception, words):
    with pytest.raises(exception) as raised:
        call()
    assert words in str(raised.value)


INTEGER_DTYPES = st.sampled_from(["i1", "u1", "<i2", ">i2", "u2", "i4", ">u4", "i8", "u8", ">i8"])
ANY_DTYPES = st.one_of(INTEGER_DTYPES, st.sampled_from(["f4", "f8", "?", "c16", "U3", "M8[s]"]))
CODES = st.one_of(st.sampled_from([102, 114, 214, 309, 414, 413, 101, 115, 0]), st.integers())


@settings(max_examples=300, deadline=None)
@given(hnp.arrays(ANY_DTYPES, hnp.array_shapes(min_dims=0, max_dims=3, max_side=9),
                  elements=None))
def test_any_array_gives_strengths_or_a_clear_error(array):
    try:
        strengths = holdem.strengths(array)
    except (TypeError, ValueError):
        return
    assert strengths.dtype == numpy.uint16 and strengths.shape == (array.shape[0],)
    assert ((strengths >= 1) & (strengths <= holdem.STRONGEST_HAND)).all()


@settings(max_examples=300, deadline=None)
@given(st.data(), INTEGER_DTYPES, st.integers(0, 40), st.sampled_from([5, 6, 7]))
def test_hands_of_cards_and_near_cards_give_strengths_or_name_the_bad_card(data, dtype, rows, cards):
    least, most = numpy.iinfo(dtype).min, numpy.iinfo(dtype).max
    near = [code for code in (102, 114, 202, 309, 314, 401, 414, 415, 500) if code <= most]
    codes = st.one_of(st.sampled_from(near), st.integers(least, most))
    array = data.draw(hnp.arrays(dtype, (rows, cards), elements=codes))
    try:
        strengths = holdem.strengths(array)
    except ValueError as error:
        assert "not a card" in str(error) or "twice" in str(error)
        return
    for row in array.tolist():
        assert all(holdem.is_card(code) for code in row) and len(set(row)) == cards
    assert strengths.tolist() == [holdem.strength(row) for row in array.tolist()]


VALUES = st.one_of(st.none(), st.booleans(), CODES, st.floats(), st.text(max_size=20),
                   st.lists(CODES, max_size=9), st.lists(st.text(max_size=3), max_size=9),
                   st.binary(max_size=9), st.dictionaries(st.integers(), st.integers(), max_size=3))


@settings(max_examples=300, deadline=None)
@given(VALUES, VALUES, VALUES)
def test_every_function_takes_any_value_with_a_clear_error(first, second, third):
    calls = [
        lambda: holdem.card(first), lambda: holdem.card_text(first), lambda: holdem.card_name(first),
        lambda: holdem.is_card(first), lambda: holdem.strength(first), lambda: holdem.category(first),
        lambda: holdem.describe(first, second), lambda: holdem.classify(first, second),
        lambda: holdem.equity([first, second], third, exact=True, threads=1),
        lambda: holdem.equity([first, second], (), third, exact=False, stderr=0.05, threads=1),
    ]
    for call in calls:
        try:
            call()
        except (TypeError, ValueError):
            pass


TYPED_USE = '''
import numpy
import holdem

strengths: numpy.typing.NDArray[numpy.uint16] = holdem.strengths([[114, 113, 112, 111, 110]])
best: holdem.HandCategory = holdem.category(int(strengths[0]))
result = holdem.equity(["AA", "KK"], "2h 7h Tc", exact=True)
share: float = float(result.equities[0])
kickers: tuple[int, ...] = holdem.classify("Ah Kh", "2c 3c 4c 5c 6c").kickers
wrong: str = holdem.strength("Ah Kh Qh Jh Th")
'''


def test_a_type_checker_sees_the_packages_types_and_finds_a_wrong_one(tmp_path):
    api = pytest.importorskip("mypy.api")
    use = tmp_path / "use.py"
    use.write_text(TYPED_USE)
    package = pathlib.Path(holdem.__file__).parent
    report, _, status = api.run(["--strict", "--no-incremental", "--cache-dir", str(tmp_path / "cache"),
                                 str(package), str(use)])
    assert status == 1
    errors = [line for line in report.splitlines() if ": error:" in line]
    assert len(errors) == 1 and "use.py:10:" in errors[0] and '"int", variable has type "str"' in errors[0]


def test_the_package_shows_its_api_and_nothing_else():
    listed = dir(holdem)
    assert listed == sorted([*holdem.__all__, "__version__"])
    assert not {"numpy", "typing", "enum", "dataclasses", "annotations", "_holdem"} & set(listed)


@pytest.mark.parametrize("name", [name for name in holdem.__all__ if inspect.isfunction(getattr(holdem, name))])
def test_every_function_shows_its_signature_with_named_typed_arguments(name):
    function = getattr(holdem, name)
    signature = inspect.signature(function)
    assert signature.return_annotation is not inspect.Signature.empty
    for parameter in signature.parameters.values():
        assert parameter.annotation is not inspect.Parameter.empty, (name, parameter.name)
    assert "PyCapsule" not in pydoc.render_doc(function) and len(function.__doc__) > 40
