// The equity calculator called from Python: it runs without the interpreter lock and stops on
// Ctrl-C.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "holdem/equity/equity.h"

namespace holdem::python {

// The hands of a range text of a weight above 0, in parseWeightedRange's order, as an (n, 2) array
// of card codes. Raises TypeError unless the range is a str, ValueError with the parser's reason.
pybind11::array_t<std::int16_t> combosOf(const pybind11::object& range);

// The weights of the hands that combosOf gives, in its order.
pybind11::array_t<double> comboWeightsOf(const pybind11::object& range);

// The range text of hands, as rangeText writes it: a sequence of hands, each two cards as cardsOf
// reads them, or an (n, 2) integer array; with weights None, each of weight 1, otherwise of the
// weight at the same place in `weights`, a sequence of numbers. Raises TypeError and ValueError as
// cardsOf does, naming the hand; ValueError for weights of another length, and with rangeText's
// reason for what it refuses.
std::string rangeTextOf(const pybind11::object& hands, const pybind11::object& weights);

// The exact equity after each card that can come next on a board of 3 or 4 cards, as a dict of
// NumPy arrays, one row a card: "cards", "showdowns", and by card and player "equities", "wins"
// and "tie_shares". Computes without the interpreter lock. Raises TypeError and ValueError as
// equityOf does.
pybind11::dict nextCardOf(const pybind11::sequence& players, const pybind11::object& board,
                          const pybind11::object& dead, unsigned threads);

// The options of an equity call, as the package's Python has checked them.
struct EquityCall {
    EquityMethod method = EquityMethod::Automatic;
    double targetStandardError = 0;
    std::uint64_t seed = 0;
    unsigned threads = 0;
    std::chrono::milliseconds timeLimit{0};
    bool handEquities = false;
    // None, or a callable given the fraction done, on the calling thread.
    pybind11::object progress;
};

// The equity of `players` (each a range text, or two card codes or texts) with the board's known
// cards and the dead cards, as a dict of plain numbers and NumPy arrays: "equities",
// "standard_errors", "wins", "tie_shares", "weighted_wins", "weighted_tie_shares" (arrays of one
// entry a player), "categories" and "weighted_categories" (players by the nine categories),
// "showdowns", "weighted_showdowns", "exact", "stopped" and, when asked for, "hands": a list of
// one dict a player of "cards" (n, 2), "weights", "showdowns", "wins", "tie_shares",
// "weighted_showdowns", "weighted_wins", "weighted_tie_shares" and "equities". Computes
// on the calling thread (and the calculation's own) without the interpreter lock; when the
// calculation reports progress on the calling thread, at most once a signal-check interval, that
// thread takes the lock to handle signals and to call `progress` with the latest fraction done (and
// once at the end). A signal's exception (KeyboardInterrupt for Ctrl-C) or one raised by `progress`
// stops the calculation within a fraction of a second and is raised. Raises TypeError for a value
// of the wrong type and ValueError for what the calculator refuses, with its reason.
pybind11::dict equityOf(const pybind11::sequence& players, const pybind11::object& board,
                        const pybind11::object& dead, const EquityCall& call);

}  // namespace holdem::python
