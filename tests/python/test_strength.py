"""The strength of one hand, against the tests' own judge."""
import random

import pytest

import holdem
from judge import CATEGORY_NAMES, DECK, showdown_order

HANDS = [
    # name, cards, category
    ("royal flush as text", "Ah Kh Qh Jh Th", holdem.HandCategory.STRAIGHT_FLUSH),
    ("wheel", [114, 202, 303, 404, 105], holdem.HandCategory.STRAIGHT),
    ("steel wheel of six", [114, 102, 103, 104, 105, 410], holdem.HandCategory.STRAIGHT_FLUSH),
    ("full house in seven", "Ks Kh Kd 2c 2d 7s 9h", holdem.HandCategory.FULL_HOUSE),
    ("two pair of three pairs", "9s 9h 5d 5c 3s 3h Ad", holdem.HandCategory.TWO_PAIR),
    ("flush over a straight", "2h 3h 4h 5h 9h 6c 7d", holdem.HandCategory.FLUSH),
    ("high card", ["2h", "4c", "6d", "8s", "Th", "Qc", "Ad"], holdem.HandCategory.HIGH_CARD),
]


@pytest.mark.parametrize("name, cards, expected", HANDS)
def test_a_hand_has_the_category_of_its_best_five(name, cards, expected):
    assert holdem.category(holdem.strength(cards)) == expected


def test_the_royal_flush_is_the_strongest_hand():
    assert holdem.strength("As Ks Qs Js Ts") == holdem.STRONGEST_HAND == 7462


def test_strengths_order_hands_as_the_judge_does():
    generator = random.Random(20261229)
    for _ in range(2_000):
        size_a, size_b = generator.choice([5, 6, 7]), generator.choice([5, 6, 7])
        a, b = generator.sample(DECK, size_a), generator.sample(DECK, size_b)
        judged = (showdown_order(a) > showdown_order(b)) - (showdown_order(a) < showdown_order(b))
        computed = (holdem.strength(a) > holdem.strength(b)) - (holdem.strength(a) < holdem.strength(b))
        assert computed == judged, (a, b)
        assert holdem.category(holdem.strength(a)) == showdown_order(a)[0], a


@pytest.mark.parametrize("category", list(holdem.HandCategory))
def test_a_category_is_named_as_a_sentence_starts(category):
    assert str(category) == CATEGORY_NAMES[category]


def test_hole_cards_and_a_board_are_the_hand_of_them_all():
    generator = random.Random(20270102)
    for _ in range(300):
        size = generator.choice([5, 6, 7])
        cards = generator.sample(DECK, size)
        assert holdem.strength(cards[:2], cards[2:]) == holdem.strength(cards), cards
    assert holdem.strength("AhKh", "QhJhTh") == holdem.STRONGEST_HAND
