"""Cards from Python: codes, texts and names."""
import pathlib
import re

import pytest

import holdem

CARDS = [
    # code, text, name
    (102, "2h", "2 of Hearts"),
    (114, "Ah", "A of Hearts"),
    (210, "Tc", "10 of Clubs"),
    (311, "Jd", "J of Diamonds"),
    (413, "Ks", "K of Spades"),
]


@pytest.mark.parametrize("code, text, name", CARDS)
def test_a_card_reads_and_writes_as_its_code_text_and_name(code, text, name):
    assert holdem.card(text) == code
    assert holdem.card(text.lower()) == code
    assert holdem.card_text(code) == text
    assert holdem.card_name(code) == name
    assert holdem.is_card(code)


# The card grammar as one table: each text with the codes it means, or a part of the error.
GRAMMAR = [
    ("one card", "Ah", [114]),
    ("two together", "AhKd", [114, 313]),
    ("two parted", "Ah Kd", [114, 313]),
    ("a flop together", "2h7hTc", [102, 107, 210]),
    ("a flop parted", "2h 7h Tc", [102, 107, 210]),
    ("lower-case ranks, upper-case suits", "ah KD tC", [114, 313, 210]),
    ("ten as 10", "10c 10H", [210, 110]),
    ("empty", "", []),
    ("unknown suit", "Ax", 'card 1: "Ax" is not a card'),
    ("second card bad", "Ah Kx", 'card 2: "Kx" is not a card'),
    ("a comma", "Ah,Kd", 'card 2: ",Kd" is not a card'),
    ("a card twice", "Ah Kd ah", "card 3: Ah (114) is card 1 again"),
]


@pytest.mark.parametrize("text, means", [row[1:] for row in GRAMMAR], ids=[row[0] for row in GRAMMAR])
def test_a_text_means_its_cards_or_names_the_card_at_fault(text, means):
    if isinstance(means, list):
        assert holdem.cards(text) == means
    else:
        with pytest.raises(ValueError, match=re.escape(means)):
            holdem.cards(text)


@pytest.mark.parametrize("hole", ["AhKd", "Ah Kd", "ah kd", "AH KD", ["Ah", "Kd"], [114, 313]])
@pytest.mark.parametrize("board", ["2h7hTcJsQs", "2h 7h Tc Js Qs", "2H7HTCJSQS", "2h7h10cJsQs"])
def test_every_call_that_takes_cards_reads_every_form_alike(hole, board):
    sentence = holdem.describe(hole, board)
    assert sentence == holdem.describe([114, 313], [102, 107, 210, 411, 412])
    seven = hole + board if isinstance(hole, str) else [*hole, *holdem.cards(board)]
    assert holdem.strength(seven) == holdem.strength([114, 313, 102, 107, 210, 411, 412])
    result = holdem.equity([hole, "QQ"], board=board, dead="3c 4c")
    assert result.equities.tolist() == holdem.equity([[114, 313], "QQ"], board=[102, 107, 210, 411, 412]).equities.tolist()


def test_exactly_the_52_codes_are_cards():
    cards = [code for code in range(-1000, 10_000) if holdem.is_card(code)]
    assert cards == [suit * 100 + rank for suit in range(1, 5) for rank in range(2, 15)]
    assert not holdem.is_card(2**64 + 102)
    assert not holdem.is_card(-(2**70))


def test_every_card_text_is_read_back_to_its_code():
    for code in (suit * 100 + rank for suit in range(1, 5) for rank in range(2, 15)):
        assert holdem.card(holdem.card_text(code)) == code


def test_numpy_integers_are_codes():
    numpy = pytest.importorskip("numpy")
    assert holdem.card_text(numpy.int16(114)) == "Ah"
    assert holdem.is_card(numpy.uint64(414))


def test_the_version_is_the_one_of_the_version_header():
    header = pathlib.Path(__file__).parents[2] / "include" / "holdem" / "version.h"
    numbers = dict(re.findall(r"#define HOLDEM_VERSION_(MAJOR|MINOR|PATCH) (\d+)", header.read_text()))
    assert holdem.__version__ == "{MAJOR}.{MINOR}.{PATCH}".format(**numbers)
