// The compiled part of the Python package holdem: its functions over the library, with their
// docstrings; the package's __init__.py adds the Python types around them.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "batch.h"
#include "codes.h"
#include "equity_call.h"
#include "hand_sentence.h"
#include "holdem/cards/card.h"
#include "holdem/cards/card_text.h"
#include "holdem/eval/strength.h"
#include "holdem/version.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

template <std::size_t kCards>
std::uint32_t strengthOfCards(const std::vector<CardCode>& cards) {
    std::array<CardCode, kCards> hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return handStrength(hand);
}

std::uint32_t strengthOf(const py::object& value) {
    const std::vector<CardCode> cards = cardsOf(value, "hand", 5, 7);
    switch (cards.size()) {
        case 5:
            return strengthOfCards<5>(cards);
        case 6:
            return strengthOfCards<6>(cards);
        default:
            return strengthOfCards<7>(cards);
    }
}

// A count of threads from Python: None for every CPU the process may use.
unsigned threadsOf(const py::object& threads) {
    if (threads.is_none()) return 0;
    const std::int64_t count = integerOf(threads, "threads");
    if (count < 1 || count > std::numeric_limits<unsigned>::max()) {
        throw py::value_error("threads must be None or a positive number, not " +
                              textOf(py::str(threads), "threads"));
    }
    return static_cast<unsigned>(count);
}

py::tuple classificationOf(const py::object& hole, const py::object& board) {
    const ClassifiedHand classified = classifiedHandOf(hole, board);
    py::tuple values(kFirstCardSlot - 1);
    for (int slot = 1; slot < kFirstCardSlot; ++slot) {
        values[static_cast<std::size_t>(slot - 1)] =
            classified.hand[static_cast<std::size_t>(slot)];
    }
    return py::make_tuple(classified.hand[kCategorySlot], values);
}

py::list slotLayouts() {
    py::list layouts;
    for (const SlotLayout& layout : kSlotLayout) {
        layouts.append(
            py::make_tuple(layout.named, layout.second, layout.firstKicker, layout.lastKicker));
    }
    return layouts;
}

}  // namespace

}  // namespace holdem::python

PYBIND11_MODULE(_holdem, module) {
    using namespace holdem;
    using namespace holdem::python;
    module.doc() = "The compiled functions of the holdem package; import holdem instead.";
    module.attr("VERSION") = HOLDEM_VERSION_STRING;
    module.attr("STRONGEST_HAND") = kStrongestHand;
    module.attr("POT_SHARES") = kPotShares;
    module.attr("MIN_PLAYERS") = kMinPlayers;
    module.attr("MAX_PLAYERS") = kMaxPlayers;
    module.attr("DEFAULT_STDERR") = EquityOptions{}.targetStandardError;
    module.attr("SLOT_LAYOUTS") = slotLayouts();

    module.def(
        "card",
        [](const py::object& text) {
            if (!py::isinstance<py::str>(text)) {
                throw py::type_error("a card's text must be a str, not " +
                                     std::string(Py_TYPE(text.ptr())->tp_name));
            }
            return cardOf(text);
        },
        py::arg("text"),
        R"(The code of one card's text: a rank (2-9, T, J, Q, K, A, or 10) and a suit (h, c, d, s).

card("Ah") is 114, the ace of hearts: a code is suit * 100 + rank, suits 1 hearts, 2 clubs,
3 diamonds, 4 spades, ranks 2 to 14. Raises TypeError unless text is a str, ValueError
unless it is the text of a card.)");
    module.def(
        "cards",
        [](const py::object& text) {
            if (!py::isinstance<py::str>(text)) {
                throw py::type_error("a text of cards must be a str, not " +
                                     std::string(Py_TYPE(text.ptr())->tp_name));
            }
            py::list codes;
            for (const CardCode card : cardsOf(text, "cards")) codes.append(card);
            return codes;
        },
        py::arg("text"),
        R"(The codes of the cards of a text, in its order: cards("AhKd") and cards("Ah Kd") are
[114, 313].

Every call that takes cards reads a text this way: a rank (2-9, T, J, Q, K, A, or 10) then a
suit (h, c, d, s), letters in either case, cards together or parted by blanks. Raises TypeError
unless text is a str, ValueError naming the card at fault for a card that is not one or that
comes twice.)");
    module.def(
        "card_text", [](const py::object& code) { return textOfCard(cardOf(code)); },
        py::arg("code"),
        R"(The text of a card code: card_text(114) is "Ah".

Raises TypeError unless code is an integer, ValueError unless it is a card.)");
    module.def(
        "card_name", [](const py::object& code) { return cardName(cardOf(code)); }, py::arg("code"),
        R"(The program's own name of a card: card_name(114) is "A of Hearts".

Raises TypeError unless code is an integer, ValueError unless it is a card.)");
    module.def(
        "is_card", [](const py::object& code) { return isCardInteger(integerOf(code)); },
        py::arg("code"),
        R"(Whether an integer is one of the 52 card codes (102-114, 202-214, 302-314, 402-414).

Raises TypeError unless code is an integer.)");
    module.def("strength", &strengthOf, py::arg("cards"),
               R"(The strength of one hand of 5, 6 or 7 cards: the strength of its best five.

cards is a sequence of card codes or texts of one card, or one text of cards as cards() reads
it, such as "AhKhQhJhTh" or "Ah Kh Qh Jh Th". Strengths run from 1 to STRONGEST_HAND (a royal flush): of two hands
the greater strength wins, and equal strengths tie. Raises TypeError for a card of the wrong
type, ValueError for fewer than 5 or more than 7 cards, a code that is not a card or a card
given twice, naming the card.)");
    module.def(
        "strengths",
        [](const py::object& hands, const py::object& threads) {
            return strengthsOf(hands, threadsOf(threads));
        },
        py::arg("hands"), py::kw_only(), py::arg("threads") = py::none(),
        R"(The strengths of many hands at once, as strength gives them.

hands is a NumPy array (or what numpy.asarray makes one of) of shape (n, 5), (n, 6) or (n, 7)
and any integer type, in any memory order or strides, one hand of card codes a row. Returns a
uint16 array of n strengths. The work runs in compiled code without the interpreter lock, on
up to `threads` threads (None: every CPU the process may use), each taking rows enough to pay
for its start.
Raises TypeError unless the elements are integers, ValueError for another shape, and
ValueError naming the first bad row and column for a code that is not a card or a card twice
in one row.)");
    module.def(
        "category_of",
        [](const py::object& strength) {
            return static_cast<int>(categoryOfInteger(integerOf(strength, "strength")));
        },
        py::arg("strength"), "The category number, 0 to 8, of one strength.");
    module.def("categories_of", &categoriesOf, py::arg("strengths"),
               "The category numbers, 0 to 8, of an integer array of strengths, as uint8.");
    module.def("classify", &classificationOf, py::arg("hole"), py::arg("board"),
               "The category number and the six describing values (slots 1 to 6) of a hand.");
    module.def(
        "describe",
        [](const py::object& hole, const py::object& board) {
            return sentenceOf(classifiedHandOf(hole, board));
        },
        py::arg("hole"), py::arg("board"), "The program's sentence for a hand.");
    py::enum_<EquityMethod>(module, "EquityMethod")
        .value("AUTOMATIC", EquityMethod::Automatic)
        .value("EXACT", EquityMethod::Exact)
        .value("SAMPLING", EquityMethod::Sampling);
    module.def("equity", &equityOf, py::arg("players"), py::arg("board"), py::arg("dead"),
               py::arg("method"), py::arg("target_stderr"), py::arg("seed"), py::arg("threads"),
               "The equity calculation as a dict of numbers and arrays.");
}
