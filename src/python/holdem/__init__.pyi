# The types of the holdem package, for editors and type checkers.
import enum
import typing

import numpy
import numpy.typing

__version__: str
STRONGEST_HAND: int

_Card = typing.Union[int, str, typing.SupportsIndex]
_Cards = typing.Union[str, typing.Sequence[_Card], numpy.typing.NDArray[numpy.integer[typing.Any]]]

class HandCategory(enum.IntEnum):
    HIGH_CARD = 0
    ONE_PAIR = 1
    TWO_PAIR = 2
    THREE_OF_A_KIND = 3
    STRAIGHT = 4
    FLUSH = 5
    FULL_HOUSE = 6
    FOUR_OF_A_KIND = 7
    STRAIGHT_FLUSH = 8

class Classification(typing.NamedTuple):
    category: HandCategory
    values: tuple[int, ...]
    @property
    def named(self) -> int: ...
    @property
    def second(self) -> int | None: ...
    @property
    def kickers(self) -> tuple[int, ...]: ...

class EquityResult:
    POT_SHARES: typing.ClassVar[int]
    equities: numpy.typing.NDArray[numpy.float64]
    standard_errors: numpy.typing.NDArray[numpy.float64]
    wins: numpy.typing.NDArray[numpy.uint64]
    tie_shares: numpy.typing.NDArray[numpy.uint64]
    categories: numpy.typing.NDArray[numpy.uint64]
    showdowns: int
    exact: bool
    stopped: bool
    def __init__(
        self,
        equities: numpy.typing.NDArray[numpy.float64],
        standard_errors: numpy.typing.NDArray[numpy.float64],
        wins: numpy.typing.NDArray[numpy.uint64],
        tie_shares: numpy.typing.NDArray[numpy.uint64],
        categories: numpy.typing.NDArray[numpy.uint64],
        showdowns: int,
        exact: bool,
        stopped: bool,
    ) -> None: ...

def card(text: str) -> int: ...
def card_text(code: typing.SupportsIndex) -> str: ...
def card_name(code: typing.SupportsIndex) -> str: ...
def is_card(code: typing.SupportsIndex) -> bool: ...
def strength(cards: _Cards) -> int: ...
def strengths(
    hands: numpy.typing.ArrayLike, *, threads: int | None = ...
) -> numpy.typing.NDArray[numpy.uint16]: ...
@typing.overload
def category(strength: typing.SupportsIndex) -> HandCategory: ...
@typing.overload
def category(
    strength: numpy.typing.NDArray[numpy.integer[typing.Any]] | list[int] | tuple[int, ...]
) -> numpy.typing.NDArray[numpy.uint8]: ...
def classify(hole: _Cards, board: _Cards) -> Classification: ...
def describe(hole: _Cards, board: _Cards) -> str: ...
def equity(
    players: typing.Sequence[str | typing.Sequence[_Card]],
    board: _Cards = ...,
    dead: _Cards = ...,
    *,
    exact: bool | None = ...,
    stderr: float | None = ...,
    seed: int | None = ...,
    threads: int | None = ...,
) -> EquityResult: ...
