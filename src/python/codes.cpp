// Card codes read from Python values.
#include "codes.h"

#include <limits>
#include <string>

#include "holdem/cards/card_text.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

std::string describe(py::handle value) {
    return py::repr(value).cast<std::string>();
}

}  // namespace

std::int64_t integerOf(py::handle value) {
    if (PyBool_Check(value.ptr()) != 0 || PyIndex_Check(value.ptr()) == 0) {
        throw py::type_error("a card code must be an integer, not " +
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
    if (py::isinstance<py::str>(value)) return cardOfText(value.cast<std::string>());
    const std::int64_t number = integerOf(value);
    if (!isCardInteger(number)) throw py::value_error(describe(value) + " is not a card");
    return static_cast<CardCode>(number);
}

std::vector<CardCode> cardsOf(py::handle value, std::string_view what) {
    std::vector<py::object> items;
    if (py::isinstance<py::str>(value)) {
        for (const py::handle word : value.attr("split")()) {
            items.push_back(py::reinterpret_borrow<py::object>(word));
        }
    } else if (py::isinstance<py::sequence>(value)) {
        for (const py::handle item : value)
            items.push_back(py::reinterpret_borrow<py::object>(item));
    } else {
        throw py::type_error(std::string(what) +
                             " must be a text of cards or a sequence of card codes, not " +
                             Py_TYPE(value.ptr())->tp_name);
    }
    std::vector<CardCode> cards;
    for (const py::object& item : items) {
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
    }
    return cards;
}

std::vector<CardCode> cardsOf(py::handle value, std::string_view what, std::size_t least,
                              std::size_t most) {
    std::vector<CardCode> cards = cardsOf(value, what);
    if (cards.size() < least || cards.size() > most) {
        const std::string count = least == most
                                      ? std::to_string(least)
                                      : std::to_string(least) + " to " + std::to_string(most);
        throw py::value_error(std::string(what) + " must hold " + count + " cards, not " +
                              std::to_string(cards.size()));
    }
    return cards;
}

}  // namespace holdem::python
