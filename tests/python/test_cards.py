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
