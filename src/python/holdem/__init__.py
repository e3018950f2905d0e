"""Texas hold'em hands: card codes, hand strength for one hand or NumPy arrays of them, the
program's sentence for a hand, and equity.

A card is one integer, suit * 100 + rank: suits 1 hearts, 2 clubs, 3 diamonds, 4 spades; ranks 2
to 14 (11 jack, 12 queen, 13 king, 14 ace). card("Ah") is 114. Functions that take cards take
codes or texts.
"""

from __future__ import annotations

import dataclasses
import enum
import typing

import numpy
import numpy.typing

from holdem import _holdem
from holdem._holdem import card, card_name, card_text, cards, is_card, strength, strengths

__all__ = [
    "MAX_PLAYERS",
    "MIN_PLAYERS",
    "STRONGEST_HAND",
    "Classification",
    "EquityResult",
    "HandCategory",
    "card",
    "card_name",
    "card_text",
    "cards",
    "category",
    "classify",
    "describe",
    "equity",
    "is_card",
    "strength",
    "strengths",
]

__version__: str = _holdem.VERSION

#: The greatest strength, that of a royal flush.
STRONGEST_HAND: int = _holdem.STRONGEST_HAND
#: The fewest and the most players that equity takes.
MIN_PLAYERS: int = _holdem.MIN_PLAYERS
MAX_PLAYERS: int = _holdem.MAX_PLAYERS


class HandCategory(enum.IntEnum):
    """The nine categories of a hand, worst first: a hand of a higher category beats one of a
    lower. str() gives the name as a sentence would start it, such as "Full house"."""

    HIGH_CARD = 0
    ONE_PAIR = 1
    TWO_PAIR = 2
    THREE_OF_A_KIND = 3
    STRAIGHT = 4
    FLUSH = 5
    FULL_HOUSE = 6
    FOUR_OF_A_KIND = 7
    STRAIGHT_FLUSH = 8

    def __str__(self) -> str:
        return self.name.replace("_", " ").capitalize()


@typing.overload
def category(strength: int | numpy.integer[typing.Any]) -> HandCategory: ...


@typing.overload
def category(
    strength: numpy.typing.NDArray[numpy.integer[typing.Any]] | list[int] | tuple[int, ...],
) -> numpy.typing.NDArray[numpy.uint8]: ...


def category(strength: typing.Any) -> typing.Any:
    """The category of a strength, or the categories of an array of strengths.

    An integer from 1 to STRONGEST_HAND gives a HandCategory. A NumPy array (or a list or
    tuple) of integer strengths of any shape gives a uint8 array of the same shape, each element
    a HandCategory's number. Raises TypeError for a value that is not an integer, ValueError for
    a number that is not a strength, naming the first.
    """
    if isinstance(strength, (numpy.ndarray, list, tuple)):
        return _holdem.categories_of(strength)
    return HandCategory(_holdem.category_of(strength))


class Classification(typing.NamedTuple):
    """A hand's category with the values that describe it: ranks (2 to 14), or for a flush and a
    straight flush card codes, so that the suit is known.

    values holds the six values in the library's order; named, second and kickers read them by
    the category's layout.
    """

    category: HandCategory
    values: tuple[int, ...]

    @property
    def named(self) -> int:
        """The value that names the hand: its best group's rank, or its top card."""
        return self.values[_holdem.SLOT_LAYOUTS[self.category][0] - 1]

    @property
    def second(self) -> int | None:
        """The rank of the second group (the pair of a full house, the lower pair), or None."""
        slot = _holdem.SLOT_LAYOUTS[self.category][1]
        return self.values[slot - 1] if slot else None

    @property
    def kickers(self) -> tuple[int, ...]:
        """The values after the named ones, highest first; zeros where there are none."""
        first, last = _holdem.SLOT_LAYOUTS[self.category][2:]
        return self.values[first - 1 : last] if first else ()


_Cards = typing.Union[str, typing.Sequence[typing.Union[int, str]], numpy.typing.NDArray[typing.Any]]


def classify(hole: _Cards, board: _Cards) -> Classification:
    """Classifies two hole cards and five table cards as the holdem program does.

    hole and board are sequences of card codes or texts of one card, or texts of cards as cards()
    reads them ("AhKd", "Ah Kd").
    Returns the Classification. For a flush the kickers are the hole cards among the five best
    other than the top one and the lowest, as the program's sentence names them. Raises
    TypeError for a card of the wrong type, ValueError for a wrong number of cards, a code that
    is not a card, or a card given twice.
    """
    number, values = _holdem.classify(hole, board)
    return Classification(HandCategory(number), values)


def describe(hole: _Cards, board: _Cards) -> str:
    """The holdem program's sentence for two hole cards and five table cards, such as
    "Pair of 5s; K, Q kickers": the very text it writes, without the line end.

    Takes and raises what classify does.
    """
    return _holdem.describe(hole, board)


@dataclasses.dataclass(frozen=True)
class EquityResult:
    """What equity found, one entry a player in each array.

    equities: the share of the pots won, a tie of k players giving each 1/k.
    standard_errors: of each equity when sampled; zeros when exact.
    wins: showdowns won alone. tie_shares: pot shares won in ties, in 1/POT_SHARES of a pot, so
    that equities == (wins * POT_SHARES + tie_shares) / (showdowns * POT_SHARES).
    categories: showdowns at which each player's best hand was of each category, shape
    (players, 9), by HandCategory.
    showdowns: how many were counted; exact: whether that was all of them; stopped: whether the
    calculation was ended early.
    """

    equities: numpy.typing.NDArray[numpy.float64]
    standard_errors: numpy.typing.NDArray[numpy.float64]
    wins: numpy.typing.NDArray[numpy.uint64]
    tie_shares: numpy.typing.NDArray[numpy.uint64]
    categories: numpy.typing.NDArray[numpy.uint64]
    showdowns: int
    exact: bool
    stopped: bool

    #: The pot shares of the tie_shares' unit: divisible by every number of players who can tie.
    POT_SHARES: typing.ClassVar[int] = _holdem.POT_SHARES


def equity(
    players: typing.Sequence[typing.Union[str, typing.Sequence[typing.Union[int, str]]]],
    board: _Cards = (),
    dead: _Cards = (),
    *,
    exact: bool | None = None,
    stderr: float | None = None,
    seed: int | None = None,
    threads: int | None = None,
) -> EquityResult:
    """The equity of each player at a table: the share of the pots each wins over every way the
    unknown cards can fall.

    players: MIN_PLAYERS to MAX_PLAYERS, each a range text ("AA", "AKs", "QQ+", "A2s+", "99-66", "KQs-K9s", "AhKh",
    "random", lists joined by commas) or two cards. board: 0 to 5 known table cards; dead: cards
    known to be out of the deck; both as hole cards are given to classify.
    exact: True counts every showdown, False samples, None (the default) counts exactly when
    that is estimated to take about a second and samples otherwise. stderr: the standard error
    at which sampling stops (default 1e-4). seed: the sampling's seed (default 0): the same seed
    gives the same result whatever the threads. threads: how many to use (default every CPU the process may use).

    Runs without the interpreter lock; Ctrl-C stops it within a fraction of a second with
    KeyboardInterrupt. Raises TypeError for a value of the wrong type, ValueError for bad cards
    or ranges (naming the player), fewer than 2 or more than 10 players, players who cannot all
    be dealt, and an exact count of more deals of hole cards than are counted exactly.
    """
    if exact is not None and not isinstance(exact, bool):
        raise TypeError(f"exact must be True, False or None, not {exact!r}")
    method = {
        None: _holdem.EquityMethod.AUTOMATIC,
        True: _holdem.EquityMethod.EXACT,
        False: _holdem.EquityMethod.SAMPLING,
    }[exact]
    target = _holdem.DEFAULT_STDERR if stderr is None else _number(stderr, "stderr")
    fields = _holdem.equity(
        players,
        board,
        dead,
        method,
        target,
        _count(0 if seed is None else seed, "seed", 2**64),
        _count(0 if threads is None else threads, "threads", 2**32),
    )
    return EquityResult(**fields)


def _number(value: typing.Any, name: str) -> float:
    if isinstance(value, bool) or not isinstance(value, (int, float, numpy.integer, numpy.floating)):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    if not float(value) > 0:
        raise ValueError(f"{name} must be a positive number, not {value}")
    return float(value)


def _count(value: typing.Any, name: str, end: int) -> int:
    if isinstance(value, bool) or not isinstance(value, (int, numpy.integer)):
        raise TypeError(f"{name} must be an integer, not {type(value).__name__}")
    if not 0 <= value < end:
        raise ValueError(f"{name} must be from 0 to {end - 1}, not {value}")
    return int(value)
