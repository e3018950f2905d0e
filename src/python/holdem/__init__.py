"""Texas hold'em hands: card codes, hand strength for one hand or NumPy arrays of them, the
program's sentence for a hand, ranges, equity and the 13 x 13 grid of starting hands.

A card is one integer, suit * 100 + rank: suits 1 hearts, 2 clubs, 3 diamonds, 4 spades; ranks 2
to 14 (11 jack, 12 queen, 13 king, 14 ace). card("Ah") is 114. Functions that take cards take
codes or texts, read as cards() reads them: "Ah", "AhKd", "Ah Kd", "10h", either case.
"""

from __future__ import annotations

import dataclasses
import enum
import html
import math
import typing

import numpy
import numpy.typing

from holdem import _holdem

__all__ = [
    "MAX_PLAYERS",
    "MIN_PLAYERS",
    "STRONGEST_HAND",
    "Classification",
    "EquityResult",
    "HandCategory",
    "HandEquities",
    "card",
    "card_name",
    "card_text",
    "cards",
    "category",
    "classify",
    "combo_weights",
    "combos",
    "describe",
    "equity",
    "grid",
    "grid_labels",
    "is_card",
    "next_card",
    "NextCards",
    "range_text",
    "strength",
    "strengths",
]


def __dir__() -> list[str]:
    return sorted([*__all__, "__version__"])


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


_Card = typing.Union[int, str, numpy.integer[typing.Any]]
#: Cards: one text of cards, or a sequence of codes or one-card texts, or an integer array.
_Cards = typing.Union[str, typing.Sequence[_Card], numpy.typing.NDArray[numpy.integer[typing.Any]]]


def card(text: str) -> int:
    """The code of one card's text: a rank (2-9, T, J, Q, K, A, or 10) and a suit (h, c, d, s),
    letters in either case.

    card("Ah") is 114, the ace of hearts: a code is suit * 100 + rank, suits 1 hearts, 2 clubs,
    3 diamonds, 4 spades, ranks 2 to 14. Raises TypeError unless text is a str, ValueError
    unless it is the text of one card.
    """
    return _holdem.card(text)


def cards(text: str) -> list[int]:
    """The codes of the cards of a text, in its order: cards("AhKd") and cards("Ah Kd") are
    [114, 313].

    Every call that takes cards reads a text this way: each card a rank (2-9, T, J, Q, K, A, or
    10) then a suit (h, c, d, s), letters in either case, the cards together or parted by blanks.
    Raises TypeError unless text is a str, ValueError naming the card at fault, by its place, for
    a card that is not one or that comes twice.
    """
    return _holdem.cards(text)


def card_text(code: typing.SupportsIndex) -> str:
    """The text of a card code: card_text(114) is "Ah".

    Raises TypeError unless code is an integer, ValueError unless it is a card.
    """
    return _holdem.card_text(code)


def card_name(code: typing.SupportsIndex) -> str:
    """The program's own name of a card: card_name(114) is "A of Hearts".

    Raises TypeError unless code is an integer, ValueError unless it is a card.
    """
    return _holdem.card_name(code)


def is_card(code: typing.SupportsIndex) -> bool:
    """Whether an integer is one of the 52 card codes (102-114, 202-214, 302-314, 402-414).

    Raises TypeError unless code is an integer.
    """
    return _holdem.is_card(code)


def strength(cards: _Cards, board: _Cards | None = None) -> int:
    """The strength of one hand of 5, 6 or 7 cards: the strength of its best five.

    strength("AhKhQhJhTh") takes the hand's cards; strength("AhKh", "Qh Jh Th 2c") takes two hole
    cards and a board of 3 to 5 cards. Strengths run from 1 to STRONGEST_HAND (a royal flush): of
    two hands the greater strength wins, and equal strengths tie. Raises TypeError for a card of
    the wrong type, ValueError for a wrong number of cards, a code or text that is not a card or
    a card given twice, naming the card.
    """
    return _holdem.strength(cards, board)


def strengths(
    hands: numpy.typing.ArrayLike, *, threads: int | None = None
) -> numpy.typing.NDArray[numpy.uint16]:
    """The strengths of many hands at once, as strength gives them.

    hands is a NumPy array (or what numpy.asarray makes one of) of shape (n, 5), (n, 6) or
    (n, 7), one hand of card codes a row, of any integer type, read as it is, without a copy, in
    any memory order or strides (an array of another byte order is copied once into the
    machine's). It takes integers only: for texts, make codes with cards(). Returns a uint16
    array of n strengths. The work runs in compiled code without the interpreter lock, on up to
    `threads` threads (None or 0: every CPU the process may use), each taking rows enough to pay
    for its start. Raises TypeError unless the elements are integers, ValueError for another
    shape, and ValueError naming the first bad row and column for a code that is not a card or a
    card twice in one row.
    """
    return _holdem.strengths(hands, threads=threads)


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


def combos(range: str) -> numpy.typing.NDArray[numpy.int16]:
    """The hands of a range as an (n, 2) array of card codes, one hand a row, in the library's
    order: by the first card's code, then the second's, each hand's higher rank first.

    The range is a text as equity takes it: "AA", "AKs", "AKo", "AK", "QQ+", "A2s+", "99-66",
    "KQs-K9s", "AhKh" (or "Ah Kh"), "random", "15%", "5%-15%", items joined by commas, each with
    a weight if it has one ("AKs:0.5", "AKs@50", "0.5(AKs,AQs)"). Hands of weight 0 are left out;
    combo_weights() gives the others' weights in the same order. Raises TypeError unless range is
    a str, ValueError naming the item at fault and its place.
    """
    return _holdem.combos(range)


def combo_weights(range: str) -> numpy.typing.NDArray[numpy.float64]:
    """The weight of each hand that combos(range) gives, in its order, from 0 to 1: 1 for a hand
    written without one. combo_weights("QQ+:0.5,AKs") holds 0.5 for each of the 18 pairs and 1 for
    each of the 4 suited hands. Raises what combos() raises.
    """
    return _holdem.combo_weights(range)


def range_text(
    hands: typing.Sequence[_Cards] | numpy.typing.NDArray[numpy.integer[typing.Any]],
    weights: typing.Sequence[float] | numpy.typing.ArrayLike | None = None,
) -> str:
    """The range text that means exactly the given hands and weights, as combos() and
    combo_weights() read it back: range_text(combos("KK+,AKs")) is "KK+,AKs".

    hands: a sequence of hands, each two cards (codes, one-card texts, or a text such as "AhKh"),
    or an (n, 2) integer array as combos() gives. weights: None for a weight of 1 each, or one
    number from 0 to 1 a hand, as combo_weights() gives. A hand repeated with its weight counts
    once; hands of weight 0 are left out. The hands of weight 1 come first, in the shortest text
    of all: whole kinds joined into pluses and spans ("QQ+", "99-66", "A2s+", "KT+", "KJs-K9s"),
    kinds not held whole written hand by hand ("AhKh"), all 1,326 hands "random". Each other
    weight follows, the greatest first, as one item ("AKs:0.5") or a group ("0.5(QQ,AKs)").
    Raises TypeError for a value of the wrong type, ValueError naming the hand for one that is
    not two distinct cards, for a weight outside 0 to 1, a hand given two weights, or weights of
    another length than hands.
    """
    if weights is None:
        return _holdem.range_text(hands, None)
    if isinstance(weights, (str, bytes)):
        raise TypeError(f"weights must be numbers, not {type(weights).__name__}")
    try:
        numbers = numpy.asarray(weights, dtype=numpy.float64)
    except (TypeError, ValueError) as error:
        raise TypeError(f"weights must be numbers: {error}") from None
    if numbers.ndim != 1:
        raise ValueError(f"weights must be one number a hand, not an array of shape {numbers.shape}")
    return _holdem.range_text(hands, numbers.tolist())


@dataclasses.dataclass(frozen=True, repr=False)
class HandEquities:
    """What each hand of one player's range won, one row a hand, in the order of combos(): the
    hands of a weight above 0 that share no card with the board, the dead cards or another
    player's only hand.

    cards: (n, 2) card codes. weights: each hand's weight in the range. showdowns: those in which
    the player held the hand. wins, tie_shares, their weighted_ twins and equities: as
    EquityResult gives them for the player, over those showdowns.
    """

    cards: numpy.typing.NDArray[numpy.int16]
    weights: numpy.typing.NDArray[numpy.float64]
    showdowns: numpy.typing.NDArray[numpy.uint64]
    wins: numpy.typing.NDArray[numpy.uint64]
    tie_shares: numpy.typing.NDArray[numpy.uint64]
    weighted_showdowns: numpy.typing.NDArray[numpy.float64]
    weighted_wins: numpy.typing.NDArray[numpy.float64]
    weighted_tie_shares: numpy.typing.NDArray[numpy.float64]
    equities: numpy.typing.NDArray[numpy.float64]

    def __len__(self) -> int:
        return len(self.cards)

    def __repr__(self) -> str:
        return f"HandEquities({len(self)} hands)"


@dataclasses.dataclass(frozen=True, repr=False)
class EquityResult:
    """What equity found, one entry a player in each array.

    players: each player's range or hand as it was given, as text.
    equities: the share of the pots won, a tie of k players giving each 1/k, each showdown
    counted by its deal's weight.
    standard_errors: of each equity when sampled; zeros when exact.
    wins: showdowns won alone. tie_shares: pot shares won in ties, in 1/POT_SHARES of a pot.
    categories: showdowns at which each player's best hand was of each category, shape
    (players, 9), by HandCategory. Each showdown counts once in these: of an exact count every
    showdown of every deal, of a sampling those drawn.
    weighted_wins, weighted_tie_shares, weighted_categories, weighted_showdowns: the same, each
    showdown counted by its deal's weight (the product of its hands' weights, each relative to
    the greatest of its range), so that equities == (weighted_wins * POT_SHARES +
    weighted_tie_shares) / (weighted_showdowns * POT_SHARES). Without weights, and for a
    sampling, which draws each deal as often as its weight has it, they are the counts above.
    showdowns: how many were counted; exact: whether that was all of them; stopped: whether the
    calculation was ended early.
    hands: with hand_equities=True, each player's HandEquities; otherwise None.

    repr() gives one line a player; in a notebook the result shows as an HTML table.
    """

    players: tuple[str, ...]
    equities: numpy.typing.NDArray[numpy.float64]
    standard_errors: numpy.typing.NDArray[numpy.float64]
    wins: numpy.typing.NDArray[numpy.uint64]
    tie_shares: numpy.typing.NDArray[numpy.uint64]
    categories: numpy.typing.NDArray[numpy.uint64]
    weighted_wins: numpy.typing.NDArray[numpy.float64]
    weighted_tie_shares: numpy.typing.NDArray[numpy.float64]
    weighted_categories: numpy.typing.NDArray[numpy.float64]
    showdowns: int
    weighted_showdowns: float
    exact: bool
    stopped: bool
    hands: tuple[HandEquities, ...] | None = None

    #: The pot shares of the tie_shares' unit: divisible by every number of players who can tie.
    POT_SHARES: typing.ClassVar[int] = _holdem.POT_SHARES

    def _summary(self) -> str:
        how = "exact" if self.exact else "sampled"
        return f"{how}, {self.showdowns:,} showdowns" + (", stopped" if self.stopped else "")

    def _rows(self) -> list[tuple[str, str, str]]:
        return [
            (player, f"{equity:.4f}", "" if self.exact else f"± {error:.4f}")
            for player, equity, error in zip(self.players, self.equities, self.standard_errors)
        ]

    def __repr__(self) -> str:
        rows = self._rows()
        width = max(len(player) for player, _, _ in rows)
        lines = [f"EquityResult({self._summary()})"]
        lines += [f"  {player:<{width}}  {equity}  {error}".rstrip() for player, equity, error in rows]
        return "\n".join(lines)

    def _repr_html_(self) -> str:
        cells = "".join(
            f"<tr><td>{html.escape(player)}</td><td>{equity}</td><td>{html.escape(error)}</td></tr>"
            for player, equity, error in self._rows()
        )
        return (
            f"<table><caption>Equity: {self._summary()}</caption>"
            "<tr><th>player</th><th>equity</th><th>standard error</th></tr>"
            f"{cells}</table>"
        )


def equity(
    players: typing.Sequence[str | typing.Sequence[_Card]],
    board: _Cards = (),
    dead: _Cards = (),
    *,
    exact: bool | None = None,
    stderr: float | None = None,
    seed: int | None = None,
    threads: int | None = None,
    time_limit: float | None = None,
    hand_equities: bool = False,
    progress: typing.Callable[[float], typing.Any] | None = None,
) -> EquityResult:
    """The equity of each player at a table: the share of the pots each wins over every way the
    unknown cards can fall.

    players: MIN_PLAYERS to MAX_PLAYERS, each a range text (as combos() reads it, with its
    weights: a deal is as likely as the product of its hands' weights) or two cards.
    board: 0 to 5 known table cards; dead: cards known to be out of the deck; both as cards()
    reads a text, or sequences of codes.
    exact: True counts every showdown, False samples, None (the default) counts exactly when
    that is estimated to take about a second and samples otherwise. stderr: the standard error
    at which sampling stops (default 1e-4). seed: the sampling's seed (default 0): the same seed
    gives the same result whatever the threads. threads: how many to use (None or 0: every CPU
    the process may use). time_limit: seconds after which sampling stops with what it has
    (None: no limit). hand_equities: whether to give each hand of each range its own figures
    (EquityResult.hands). progress: called now and then on the calling thread with the fraction
    done, from 0 to 1; an exception it raises stops the calculation and is raised here.

    Runs without the interpreter lock; Ctrl-C stops it within a fraction of a second with
    KeyboardInterrupt. Raises TypeError for a value of the wrong type, ValueError for bad cards
    or ranges (naming the player), fewer than 2 or more than 10 players, players who cannot all
    be dealt, and an exact count of more deals of hole cards than are counted exactly.
    """
    if exact is not None and not isinstance(exact, bool):
        raise TypeError(f"exact must be True, False or None, not {exact!r}")
    if not isinstance(hand_equities, bool):
        raise TypeError(f"hand_equities must be True or False, not {hand_equities!r}")
    if progress is not None and not callable(progress):
        raise TypeError(f"progress must be None or callable, not {type(progress).__name__}")
    method = {
        None: _holdem.EquityMethod.AUTOMATIC,
        True: _holdem.EquityMethod.EXACT,
        False: _holdem.EquityMethod.SAMPLING,
    }[exact]
    target = _holdem.DEFAULT_STDERR if stderr is None else _number(stderr, "stderr")
    limit = 0.0 if time_limit is None else _number(time_limit, "time_limit", most=_MOST_SECONDS)
    fields = _holdem.equity(
        players,
        board,
        dead,
        method,
        target,
        _count(0 if seed is None else seed, "seed", 2**64),
        _count(0 if threads is None else threads, "threads", 2**32),
        limit,
        hand_equities,
        progress,
    )
    hands = fields.pop("hands", None)
    return EquityResult(
        players=tuple(_player_text(player) for player in players),
        hands=None if hands is None else tuple(HandEquities(**each) for each in hands),
        **fields,
    )


@dataclasses.dataclass(frozen=True, repr=False)
class NextCards:
    """The exact equity of each player after each card that can come next, one row a card.

    players: each player's range or hand as given, as text. cards: the card codes, in code order.
    showdowns: counted after each card. equities, wins, tie_shares: shape (cards, players), as
    EquityResult gives them for the board with that card added.
    """

    players: tuple[str, ...]
    cards: numpy.typing.NDArray[numpy.int16]
    showdowns: numpy.typing.NDArray[numpy.uint64]
    equities: numpy.typing.NDArray[numpy.float64]
    wins: numpy.typing.NDArray[numpy.uint64]
    tie_shares: numpy.typing.NDArray[numpy.uint64]

    def __len__(self) -> int:
        return len(self.cards)

    def __repr__(self) -> str:
        width = max(6, *(len(player) for player in self.players))
        lines = [f"NextCards({len(self)} cards)"]
        lines.append("  card  " + "  ".join(f"{player:>{width}}" for player in self.players))
        for card, row in zip(self.cards.tolist(), self.equities.tolist()):
            cells = "  ".join(f"{equity:>{width}.4f}" for equity in row)
            lines.append(f"  {card_text(card):<4}  {cells}")
        return "\n".join(lines)


def next_card(
    players: typing.Sequence[str | typing.Sequence[_Card]],
    board: _Cards,
    dead: _Cards = (),
    *,
    threads: int | None = None,
) -> NextCards:
    """Each player's exact equity after each card that can come next on a board of 3 or 4 cards:
    for a flop, which turn cards change who is ahead.

    players and dead as equity takes them, but without weights below 1; board: 3 or 4 cards. Every card that no player's one
    hand holds, that is not dead and not on the board comes, each counted over the deals in which
    no player holds it and every completion of the rest, in one pass over the deals; row by row
    the same counts as equity(players, board + card, dead, exact=True). Runs without the
    interpreter lock on `threads` threads (None or 0: every CPU the process may use). Raises
    TypeError for a value of the wrong type, ValueError for a board of another size, for a
    weight below 1 and for what equity refuses.
    """
    count = _count(0 if threads is None else threads, "threads", 2**32)
    fields = _holdem.next_card(players, board, dead, count)
    return NextCards(players=tuple(_player_text(player) for player in players), **fields)


#: The ranks of the grid's rows and columns, from the ace down.
_GRID_RANKS = "AKQJT98765432"


def _grid_cell(first: int, second: int) -> tuple[int, int]:
    """The grid's row and column of a hand: pairs on the diagonal, suited hands above it (the
    higher rank's row), offsuit ones below (the higher rank's column)."""
    high, low = max(first % 100, second % 100), min(first % 100, second % 100)
    row, column = 14 - high, 14 - low
    return (row, column) if first // 100 == second // 100 or high == low else (column, row)


def _kind_sizes() -> numpy.typing.NDArray[numpy.float64]:
    """How many hands each cell's kind has: 6 a pair, 4 a suited kind, 12 an offsuit one."""
    above = numpy.triu(numpy.ones((13, 13), dtype=bool), 1)
    return numpy.where(numpy.eye(13, dtype=bool), 6.0, numpy.where(above, 4.0, 12.0))


def grid_labels() -> numpy.typing.NDArray[numpy.str_]:
    """The 13 x 13 grid's labels, rows and columns from the ace down: "AA" to "22" on the
    diagonal, suited kinds above it ("AKs" at row 0, column 1), offsuit ones below ("AKo" at
    row 1, column 0)."""
    labels = numpy.empty((13, 13), dtype="<U3")
    for row, high in enumerate(_GRID_RANKS):
        for column, low in enumerate(_GRID_RANKS):
            if row == column:
                labels[row, column] = high + low
            elif row < column:
                labels[row, column] = high + low + "s"
            else:
                labels[row, column] = low + high + "o"
    return labels


def grid(values: str | EquityResult, player: int = 0) -> numpy.typing.NDArray[numpy.float64]:
    """The 13 x 13 grid of starting hands that range tools draw, laid out as grid_labels(), with
    a value in each cell.

    For a range text: the share of each kind's hands that the range holds, each by its weight (1
    for the whole kind, 0.25 for AhKh alone in AKs or for "AKs:0.25"). For an EquityResult with
    hands: the player's equity over the weighted showdowns of the kind's hands (NaN where the
    range holds none of them). player counts from 0.
    Raises TypeError for another type, ValueError for a result without hands or a player it does
    not have.
    """
    cells = numpy.zeros((13, 13))
    if isinstance(values, str):
        for (first, second), weight in zip(combos(values).tolist(), combo_weights(values).tolist()):
            row, column = _grid_cell(first, second)
            cells[row, column] += weight
        return cells / _kind_sizes()
    if not isinstance(values, EquityResult):
        raise TypeError(f"grid takes a range text or an EquityResult, not {type(values).__name__}")
    if values.hands is None:
        raise ValueError("the result has no hand equities: call equity with hand_equities=True")
    hands = values.hands[_count(player, "player", len(values.hands))]
    won = numpy.zeros((13, 13))
    shown = numpy.zeros((13, 13))
    for (first, second), showdowns, wins, ties in zip(
        hands.cards.tolist(),
        hands.weighted_showdowns.tolist(),
        hands.weighted_wins.tolist(),
        hands.weighted_tie_shares.tolist(),
    ):
        row, column = _grid_cell(first, second)
        won[row, column] += wins * EquityResult.POT_SHARES + ties
        shown[row, column] += showdowns * EquityResult.POT_SHARES
    with numpy.errstate(invalid="ignore", divide="ignore"):
        return numpy.where(shown > 0, won / shown, numpy.nan)


# Time limits beyond this many seconds (about 31 years) are refused rather than overflow.
_MOST_SECONDS = 1e9


def _player_text(player: typing.Any) -> str:
    if isinstance(player, str):
        return player
    return "".join(card_text(c) if not isinstance(c, str) else c for c in player)


def _number(value: typing.Any, name: str, most: float = math.inf) -> float:
    if isinstance(value, bool) or not isinstance(value, (int, float, numpy.integer, numpy.floating)):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    if not 0 < float(value) <= most:
        bound = "" if most == math.inf else f" up to {most:g}"
        raise ValueError(f"{name} must be a positive number{bound}, not {value}")
    return float(value)


def _count(value: typing.Any, name: str, end: int) -> int:
    if isinstance(value, bool) or not isinstance(value, (int, numpy.integer)):
        raise TypeError(f"{name} must be an integer, not {type(value).__name__}")
    if not 0 <= value < end:
        raise ValueError(f"{name} must be from 0 to {end - 1}, not {value}")
    return int(value)
