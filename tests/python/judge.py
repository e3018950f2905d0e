"""The tests' own judge of hands, written from the rules alone: the best five of up to seven
cards as a comparable tuple, category first."""

import collections
import itertools

CATEGORY_NAMES = ["High card", "One pair", "Two pair", "Three of a kind", "Straight", "Flush",
                  "Full house", "Four of a kind", "Straight flush"]


def five_card_order(cards):
    """(category, ranks that decide, highest first) of five card codes."""
    ranks = sorted((code % 100 for code in cards), reverse=True)
    flush = len({code // 100 for code in cards}) == 1
    distinct = sorted(set(ranks), reverse=True)
    straight_top = None
    if len(distinct) == 5 and distinct[0] - distinct[4] == 4:
        straight_top = distinct[0]
    elif distinct == [14, 5, 4, 3, 2]:
        straight_top = 5
    groups = sorted(collections.Counter(ranks).items(), key=lambda item: (item[1], item[0]),
                    reverse=True)
    shape = [count for _, count in groups]
    by_group = tuple(rank for rank, _ in groups)
    if straight_top and flush:
        return (8, (straight_top,))
    if shape == [4, 1]:
        return (7, by_group)
    if shape == [3, 2]:
        return (6, by_group)
    if flush:
        return (5, tuple(ranks))
    if straight_top:
        return (4, (straight_top,))
    if shape == [3, 1, 1]:
        return (3, by_group)
    if shape == [2, 2, 1]:
        return (2, by_group)
    if shape == [2, 1, 1, 1]:
        return (1, by_group)
    return (0, tuple(ranks))


def showdown_order(cards):
    """The order of the best five of five to seven card codes in a showdown, as a tuple."""
    return max(five_card_order(five) for five in itertools.combinations(cards, 5))


DECK = [suit * 100 + rank for suit in range(1, 5) for rank in range(2, 15)]
