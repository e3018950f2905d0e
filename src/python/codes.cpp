// Card codes read from Python values.
#include "codes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "holdem/cards/card_text.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

// The value as Python writes it, in ASCII, which any value has.
std::string describe(py::handle value) {
    const auto written = py::reinterpret_steal<py::object>(PyObject_ASCII(value.ptr()));
    if (!written) throw py::error_already_set();
    return textOf(written, "the value");
}

}  // namespace

std::string textOf(py::handle text, std::string_view what) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (utf8 == nullptr) {
        PyErr_Clear();
        throw py::value_error(std::string(what) +
                              " is not a text that can be read: it holds a lone surrogate");
    }
    return {utf8, static_cast<std::size_t>(size)};
}

void requireText(py::handle value, std::string_view what) {
    if (!py::isinstance<py::str>(value)) {
        throw py::type_error(std::string(what) + " must be a str, not " +
                             std::string(Py_TYPE(value.ptr())->tp_name));
    }
}

std::int64_t integerOf(py::handle value, std::string_view what) {
    if (PyBool_Check(value.ptr()) != 0 || PyIndex_Check(value.ptr()) == 0) {
        throw py::type_error(std::string(what) + " must be an integer, not " +
                             std::string(Py_TYPE(value.ptr())->tp_name));
    }
    const auto index = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!index) throw py::error_already_set();
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow != 0) return std::numeric_limits<std::int64_t>::max();
    if (number == -1 && PyErr_Occurred() != nullptr) throw py::error_already_set();
    return number;
}

CardCode cardOf(py::handle value) {
    if (py::isinstance<py::str>(value)) return cardOfText(textOf(value, "the card"));
    const std::int64_t number = integerOf(value);
    if (!isCardInteger(number)) throw py::value_error(describe(value) + " is not a card");
    return static_cast<CardCode>(number);
}

namespace {

// Reads the cards of `value` into `cards` as cardsOf does, reading no card past the `most`-th
// but one.
void readCards(py::handle value, std::string_view what, std::size_t most,
               std::vector<CardCode>& cards) {
    if (py::isinstance<py::str>(value)) {
        try {
            cards = cardsOfText(textOf(value, what));
        } catch (const std::invalid_argument& error) {
            throw py::value_error(std::string(what) + ", " + error.what());
        }
        return;
    }
    if (!py::isinstance<py::sequence>(value)) {
        throw py::type_error(std::string(what) +
                             " must be a text of cards or a sequence of card codes, not " +
                             Py_TYPE(value.ptr())->tp_name);
    }
    for (const py::handle item : value) {
        const std::string where = std::string(what) + ", card " + std::to_string(cards.size() + 1);
        CardCode code{};
        try {
            code = cardOf(item);
        } catch (const py::type_error& error) {
            throw py::type_error(where + ": " + error.what());
        } catch (const std::invalid_argument& error) {
            throw py::value_error(where + ": " + error.what());
        } catch (const py::value_error& error) {
            throw py::value_error(where + ": " + error.what());
        }
        for (std::size_t earlier = 0; earlier < cards.size(); ++earlier) {
            if (cards[earlier] == code) {
                throw py::value_error(where + ": " + textOfCard(code) + " (" +
                                      std::to_string(code) + ") is card " +
                                      std::to_string(earlier + 1) + " again");
            }
        }
        cards.push_back(code);
        if (cards.size() > most) return;
    }
}

}  // namespace

std::vector<CardCode> cardsOf(py::handle value, std::string_view what) {
    std::vector<CardCode> cards;
    readCards(value, what, kDeckSize, cards);
    return cards;
}

std::vector<CardCode> cardsOf(py::handle value, std::string_view what, std::size_t least,
                              std::size_t most) {
    std::vector<CardCode> cards;
    readCards(value, what, most, cards);
    if (cards.size() < least || cards.size() > most) {
        const std::string count = least == most
                                      ? std::to_string(least)
                                      : std::to_string(least) + " to " + std::to_string(most);
        throw py::value_error(std::string(what) + " must hold " + count + " cards, not " +
                              (cards.size() > most ? std::to_string(most + 1) + " or more"
                                                   : std::to_string(cards.size())));
    }
    return cards;
}

std::vector<CardCode> holeAndBoardOf(py::handle hole, py::handle board, std::size_t least,
                                     std::size_t most) {
    std::vector<CardCode> cards = cardsOf(hole, "hole", 2, 2);
    const std::vector<CardCode> tableCards = cardsOf(board, "board", least, most);
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        const auto repeated = std::find(cards.begin(), cards.end(), tableCards[i]);
        if (repeated != cards.end()) {
            throw py::value_error("board, card " + std::to_string(i + 1) + ": " +
                                  textOfCard(tableCards[i]) + " (" + std::to_string(tableCards[i]) +
                                  ") is hole card " + std::to_string(repeated - cards.begin() + 1) +
                                  " again");
        }
    }
    cards.insert(cards.end(), tableCards.begin(), tableCards.end());
    return cards;
}

}  // namespace holdem::python
