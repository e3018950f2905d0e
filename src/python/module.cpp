// The compiled part of the Python package holdem: its functions over the library, with their
// docstrings; the package's __init__.py adds the Python types around them.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <chrono>
#include <cmath>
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

std::uint32_t strengthOf(const py::object& value, const py::object& board) {
    const std::vector<CardCode> cards =
        board.is_none() ? cardsOf(value, "hand", 5, 7) : holeAndBoardOf(value, board, 3, 5);
    switch (cards.size()) {
        case 5:
            return strengthOfCards<5>(cards);
        case 6:
            return strengthOfCards<6>(cards);
        default:
            return strengthOfCards<7>(cards);
    }
}

// A count of threads from Python: None or 0 for every CPU the process may use.
unsigned threadsOf(const py::object& threads) {
    if (threads.is_none()) return 0;
    const std::int64_t count = integerOf(threads, "threads");
    if (count < 0 || count > std::numeric_limits<unsigned>::max()) {
        throw py::value_error("threads must be None, 0 or a positive number, not " +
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
            requireText(text, "a card's text");
            return cardOf(text);
        },
        py::arg("text"), "See the function of the same name in holdem.");
    module.def(
        "cards",
        [](const py::object& text) {
            requireText(text, "a text of cards");
            py::list codes;
            for (const CardCode card : cardsOf(text, "cards")) codes.append(card);
            return codes;
        },
        py::arg("text"), "See the function of the same name in holdem.");
    module.def(
        "card_text", [](const py::object& code) { return textOfCard(cardOf(code)); },
        py::arg("code"), "See the function of the same name in holdem.");
    module.def(
        "card_name", [](const py::object& code) { return cardName(cardOf(code)); }, py::arg("code"),
        "See the function of the same name in holdem.");
    module.def(
        "is_card", [](const py::object& code) { return isCardInteger(integerOf(code)); },
        py::arg("code"), "See the function of the same name in holdem.");
    module.def("strength", &strengthOf, py::arg("cards"), py::arg("board") = py::none(),
               "See the function of the same name in holdem.");
    module.def(
        "strengths",
        [](const py::object& hands, const py::object& threads) {
            return strengthsOf(hands, threadsOf(threads));
        },
        py::arg("hands"), py::kw_only(), py::arg("threads") = py::none(),
        "See the function of the same name in holdem.");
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
    module.def(
        "equity",
        [](const py::sequence& players, const py::object& board, const py::object& dead,
           EquityMethod method, double targetStandardError, std::uint64_t seed,
           const py::object& threads, double timeLimitSeconds, bool handEquities,
           const py::object& progress) {
            EquityCall call;
            call.method = method;
            call.targetStandardError = targetStandardError;
            call.seed = seed;
            call.threads = threadsOf(threads);
            call.timeLimit = std::chrono::milliseconds(
                static_cast<std::int64_t>(std::ceil(timeLimitSeconds * 1000)));
            call.handEquities = handEquities;
            call.progress = progress;
            return equityOf(players, board, dead, call);
        },
        py::arg("players"), py::arg("board"), py::arg("dead"), py::arg("method"),
        py::arg("target_stderr"), py::arg("seed"), py::arg("threads"), py::arg("time_limit"),
        py::arg("hand_equities"), py::arg("progress"),
        "The equity calculation as a dict of numbers and arrays; the time limit in seconds, 0 "
        "for none, as the package's Python has checked it.");
    module.def(
        "next_card",
        [](const py::sequence& players, const py::object& board, const py::object& dead,
           const py::object& threads) {
            return nextCardOf(players, board, dead, threadsOf(threads));
        },
        py::arg("players"), py::arg("board"), py::arg("dead"), py::arg("threads"),
        "See the function of the same name in holdem.");
    module.def("range_text", &rangeTextOf, py::arg("hands"), py::arg("weights"),
               "See the function of the same name in holdem.");
    module.def("combo_weights", &comboWeightsOf, py::arg("range"),
               "See the function of the same name in holdem.");
    module.def("combos", &combosOf, py::arg("range"),
               "See the function of the same name in holdem.");
}
