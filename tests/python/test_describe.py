"""The sentence and the classification, against the holdem program's own output for the same
hands, and the classification's values against the rules."""
import os
import random
import subprocess

import pytest

import holdem
from judge import DECK

HANDS = [
    # name, hole, board, sentence
    ("high card with a kicker", [214, 309], [105, 207, 411, 303, 112], "A high; 9 kicker"),
    ("pair of the board", "2c 3d", "Kh Ks 7d 9c Jh", None),
    ("two pair from the hole", "Ah Kd", "As Kc 2d 7h 9s", None),
    ("flush with hole cards", "Ah 3h", "Kh 9h 2h 5c 7d", None),
    ("royal flush", "Ah Kh", "Qh Jh Th 2c 3d", None),
    ("wheel", "Ac 2d", "3h 4s 5c Kd Qh", None),
    ("quads on the board", "2c 3d", "9h 9s 9d 9c Ah", None),
    ("lower hole card first", [302, 414], [105, 207, 411, 303, 112], None),
]


def program_sentences(hands):
    """The sentence the holdem program writes for each (hole, board) of codes, in one session."""
    words = []
    for hole, board in hands:
        words += [str(code) for code in hole + board] + ["y"]
    if "HOLDEM_PROGRAM" not in os.environ:
        pytest.skip("the holdem program is not built beside the package")
    output = subprocess.run([os.environ["HOLDEM_PROGRAM"]], input=" ".join(words[:-1]) + " n\n",
                            capture_output=True, text=True, check=True).stdout
    # Each sentence is the line after the listing, which follows the last prompt's line end.
    blocks = output.split("Do you want to check another poker hand?")[:-1]
    return [block.rstrip("\n").rsplit("\n", 1)[-1] for block in blocks]


def codes(cards):
    return [holdem.card(c) for c in cards.split()] if isinstance(cards, str) else list(cards)


def test_the_sentence_is_the_programs_for_the_same_hand():
    generator = random.Random(7)
    hands = [(codes(hole), codes(board)) for _, hole, board, _ in HANDS]
    for _ in range(300):
        cards = generator.sample(DECK, 7)
        hands.append((cards[:2], cards[2:]))
    expected = program_sentences(hands)
    assert len(expected) == len(hands)
    for (hole, board), sentence in zip(hands, expected):
        assert holdem.describe(hole, board) == sentence, (hole, board)
    for (_, hole, board, sentence), computed in zip(HANDS, expected):
        assert sentence is None or computed == sentence


CLASSIFIED = [
    # hole, board, category, named, second, kickers
    ("Ah Kd", "As Kc 2d 7h 9s", holdem.HandCategory.TWO_PAIR, 14, 13, (9,)),
    ("Ks Kh", "Kd 2c 2d 7s 9h", holdem.HandCategory.FULL_HOUSE, 13, 2, ()),
    ("9c 2d", "9h 9s 9d Ah 3c", holdem.HandCategory.FOUR_OF_A_KIND, 9, None, (14,)),
    ("5c 4d", "3h 2s Ac Kd Qh", holdem.HandCategory.STRAIGHT, 5, None, ()),
    ("Ah 3h", "Kh 9h 2h 5c 7d", holdem.HandCategory.FLUSH, 114, None, (103, 0)),
    ("Ah 2h", "Kh 9h 3h 5c 7d", holdem.HandCategory.FLUSH, 114, None, (0, 0)),
    ("Qh 3h", "Kh 9h 2h 5c 7d", holdem.HandCategory.FLUSH, 113, None, (112, 103)),
]


@pytest.mark.parametrize("hole, board, category, named, second, kickers", CLASSIFIED)
def test_the_classification_names_the_hand_by_its_layout(hole, board, category, named, second,
                                                         kickers):
    classified = holdem.classify(hole, board)
    assert classified.category == category
    assert (classified.named, classified.second, classified.kickers) == (named, second, kickers)
    assert len(classified.values) == 6
