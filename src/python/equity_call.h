// The equity calculator called from Python: it runs without the interpreter lock and stops on
// Ctrl-C.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>

#include "holdem/equity/equity.h"

namespace holdem::python {

// The equity of `players` (each a range text, or two card codes or texts) with the board's known
// cards and the dead cards, as a dict of plain numbers and NumPy arrays: "equities",
// "standard_errors", "wins", "tie_shares" (arrays of one entry a player), "categories" (players by
// the nine categories), "showdowns", "exact" and "stopped". Computes without the interpreter
// lock; a signal such as Ctrl-C stops the calculation within a fraction of a second and raises
// its exception (KeyboardInterrupt). Raises TypeError for a value of the wrong type and
// ValueError for what the calculator refuses, with its reason.
pybind11::dict equityOf(const pybind11::sequence& players, const pybind11::object& board,
                        const pybind11::object& dead, EquityMethod method,
                        double targetStandardError, std::uint64_t seed, unsigned threads);

}  // namespace holdem::python
