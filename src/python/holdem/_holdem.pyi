# The types of the compiled part of the holdem package, for editors and type checkers; the
# package's own Python files carry theirs inline.
import enum
import typing

import numpy
import numpy.typing

_Card = typing.Union[int, str, typing.SupportsIndex]
_Cards = typing.Union[str, typing.Sequence[_Card], numpy.typing.NDArray[numpy.integer[typing.Any]]]

VERSION: str
STRONGEST_HAND: int
POT_SHARES: int
MIN_PLAYERS: int
MAX_PLAYERS: int
DEFAULT_STDERR: float
SLOT_LAYOUTS: list[tuple[int, int, int, int]]

class EquityMethod(enum.Enum):
    AUTOMATIC: int
    EXACT: int
    SAMPLING: int

def card(text: str) -> int: ...
def cards(text: str) -> list[int]: ...
def card_text(code: typing.SupportsIndex) -> str: ...
def card_name(code: typing.SupportsIndex) -> str: ...
def is_card(code: typing.SupportsIndex) -> bool: ...
def strength(cards: _Cards, board: _Cards | None = ...) -> int: ...
def combos(range: str) -> numpy.typing.NDArray[numpy.int16]: ...
def combo_weights(range: str) -> numpy.typing.NDArray[numpy.float64]: ...
def range_text(hands: typing.Any, weights: list[float] | None) -> str: ...
def next_card(
    players: typing.Sequence[str | typing.Sequence[_Card]],
    board: _Cards,
    dead: _Cards,
    threads: int | None,
) -> dict[str, typing.Any]: ...
def strengths(
    hands: numpy.typing.ArrayLike, *, threads: int | None = ...
) -> numpy.typing.NDArray[numpy.uint16]: ...
def category_of(strength: typing.SupportsIndex) -> int: ...
def categories_of(strengths: numpy.typing.ArrayLike) -> numpy.typing.NDArray[numpy.uint8]: ...
def classify(hole: _Cards, board: _Cards) -> tuple[int, tuple[int, ...]]: ...
def describe(hole: _Cards, board: _Cards) -> str: ...
def equity(
    players: typing.Sequence[str | typing.Sequence[_Card]],
    board: _Cards,
    dead: _Cards,
    method: EquityMethod,
    target_stderr: float,
    seed: int,
    threads: int,
    time_limit: float,
    hand_equities: bool,
    progress: typing.Callable[[float], typing.Any] | None,
) -> dict[str, typing.Any]: ...
