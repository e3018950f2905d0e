// Card codes read from Python values, with the TypeError and ValueError that Python callers expect.
#pragma once

#include <pybind11/pybind11.h>

#include <string_view>
#include <utility>
#include <vector>

#include "holdem/cards/card.h"

namespace holdem::python {

// Whether an integer of any type is one of the 52 card codes, judged before any narrowing.
template <typename Integer>
constexpr bool isCardInteger(Integer value) {
    return std::in_range<CardCode>(value) && isValidCard(static_cast<CardCode>(value));
}

// The integer of a Python value: an int or any object with __index__, such as a NumPy integer,
// but not a bool. Raises TypeError for anything else. An integer beyond 32 bits gives a value
// that is not a card, so that the caller's ValueError names it as such.
std::int64_t integerOf(pybind11::handle value, std::string_view what = "a card code");

// The UTF-8 of a Python str. Raises ValueError, naming `what`, for a str that has no UTF-8, such
// as one holding a lone surrogate.
std::string textOf(pybind11::handle text, std::string_view what);

// Raises TypeError, saying that `what` must be a str and what the value is, unless it is a str.
void requireText(pybind11::handle value, std::string_view what);

// The code of one card: an integer (as integerOf) or the text of one card ("Ah", "10h"). Raises
// TypeError for another type and ValueError for an integer or a text that is not a card.
CardCode cardOf(pybind11::handle value);

// The cards of a hand or a board: a text of cards as cardsOfText reads it ("AhKh", "Ah Kh Qh"),
// or a sequence of cards as cardOf reads them. Raises TypeError for another type, and ValueError,
// naming `what` and the card's position from 1, for a card that is not one or is there twice.
// Each card is checked as it is read, so that a bad one ends the reading, and no more than the
// 52 cards are read: the next is a repeat or no card.
std::vector<CardCode> cardsOf(pybind11::handle value, std::string_view what);

// The cards as cardsOf reads them, between `least` and `most` of them; raises ValueError saying
// how many there must be otherwise, having read at most one card of a sequence more than `most`.
std::vector<CardCode> cardsOf(pybind11::handle value, std::string_view what, std::size_t least,
                              std::size_t most);

// Two hole cards and `least` to `most` table cards, as cardsOf reads them ("hole", "board"), in
// that order; raises ValueError, naming the board's card, for a table card that is a hole card.
std::vector<CardCode> holeAndBoardOf(pybind11::handle hole, pybind11::handle board,
                                     std::size_t least, std::size_t most);

}  // namespace holdem::python
