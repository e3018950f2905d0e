"""Strengths of NumPy arrays of hands: every five-card hand against the known counts, and any
layout and integer type giving the strength of each hand alone."""
import itertools

import numpy
import pytest

import holdem
from judge import DECK, showdown_order

# The number of five-card hands in each category, and of distinct strengths: facts of the game.
FIVE_CARD_COUNTS = [1_302_540, 1_098_240, 123_552, 54_912, 10_200, 5_108, 3_744, 624, 40]
DISTINCT_STRENGTHS = [1_277, 2_860, 858, 858, 10, 1_277, 156, 156, 10]


@pytest.fixture(scope="module")
def every_five_card_hand():
    return numpy.array(list(itertools.combinations(DECK, 5)), dtype=numpy.int16)


def test_every_five_card_hand_falls_in_its_category_as_often_as_the_game_says(every_five_card_hand):
    strengths = holdem.strengths(every_five_card_hand)
    assert strengths.dtype == numpy.uint16 and strengths.shape == (2_598_960,)
    categories = holdem.category(strengths)
    assert numpy.bincount(categories, minlength=9).tolist() == FIVE_CARD_COUNTS
    distinct = numpy.unique(strengths)
    assert distinct.tolist() == list(range(1, holdem.STRONGEST_HAND + 1))
    per_category = numpy.bincount(holdem.category(distinct), minlength=9)
    assert per_category.tolist() == DISTINCT_STRENGTHS


def random_hands(count, cards, seed):
    generator = numpy.random.default_rng(seed)
    return numpy.array([generator.choice(DECK, cards, replace=False) for _ in range(count)])


LAYOUTS = [
    # name, makes the array from C-ordered int64 hands
    ("int16", lambda h: h.astype(numpy.int16)),
    ("uint16", lambda h: h.astype(numpy.uint16)),
    ("int32 Fortran order", lambda h: numpy.asfortranarray(h.astype(numpy.int32))),
    ("uint32", lambda h: h.astype(numpy.uint32)),
    ("int64 every other row of a larger array", lambda h: numpy.repeat(h, 2, axis=0)[::2]),
    ("uint64 columns reversed", lambda h: h[:, ::-1].astype(numpy.uint64)),
    ("big-endian int32", lambda h: h.astype(">i4")),
    ("a list of lists", lambda h: h.tolist()),
]


def assert_ordered_as_judged(hands, strengths):
    """Strengths rise exactly where the judge's values rise, over the hands sorted by the judge."""
    judged = sorted((showdown_order(hand.tolist()), strength) for hand, strength in zip(hands, strengths))
    for (value, strength), (next_value, next_strength) in zip(judged, judged[1:]):
        assert (strength < next_strength) if value < next_value else (strength == next_strength)


@pytest.mark.parametrize("cards", [5, 6, 7])
@pytest.mark.parametrize("name, layout", LAYOUTS)
def test_any_layout_gives_each_hands_own_strength(cards, name, layout):
    hands = random_hands(300, cards, seed=cards)
    strengths = holdem.strengths(layout(hands))
    assert_ordered_as_judged(hands, strengths)
    assert [holdem.category(int(s)) for s in strengths] == [showdown_order(h.tolist())[0] for h in hands]


def test_threads_share_the_rows_and_give_the_same_strengths():
    hands = random_hands(1_000, 7, seed=3)
    strengths = holdem.strengths(hands, threads=1)
    assert_ordered_as_judged(hands, strengths)
    many = numpy.tile(hands, (300, 1))
    for threads in (None, 2, 7):
        assert numpy.array_equal(holdem.strengths(many, threads=threads), numpy.tile(strengths, 300))


def test_an_empty_array_gives_no_strengths():
    assert holdem.strengths(numpy.empty((0, 7), dtype=numpy.int32)).shape == (0,)


def test_categories_keep_the_shape_of_the_strengths():
    strengths = numpy.array([[1, 7462], [1278, 7141]], dtype=numpy.uint16)
    assert holdem.category(strengths).tolist() == [[0, 8], [1, 6]]
