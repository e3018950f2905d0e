// The equity calculator called from Python.
#include "equity_call.h"

#include <pybind11/numpy.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "codes.h"
#include "holdem/equity/range.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

// How often the waiting thread takes the interpreter lock to let Python handle its signals.
constexpr std::chrono::milliseconds kSignalCheckInterval{20};

std::vector<HoleCards> rangeOf(py::handle player, std::size_t index) {
    const std::string what = "player " + std::to_string(index + 1);
    if (py::isinstance<py::str>(player)) {
        try {
            return parseRange(textOf(player, what));
        } catch (const std::invalid_argument& error) {
            throw py::value_error(what + ": " + error.what());
        }
    }
    if (!py::isinstance<py::sequence>(player)) {
        throw py::type_error(what + " must be a range text or two cards, not " +
                             std::string(Py_TYPE(player.ptr())->tp_name));
    }
    const std::vector<CardCode> cards = cardsOf(player, what, 2, 2);
    return {holeCardsInRangeOrder(cards[0], cards[1])};
}

template <typename Number, typename Field>
py::array_t<Number> column(const EquityResult& result, Field field) {
    py::array_t<Number> values(static_cast<py::ssize_t>(result.players.size()));
    Number* out = values.mutable_data();
    for (const PlayerEquity& player : result.players) *out++ = static_cast<Number>(player.*field);
    return values;
}

}  // namespace

py::dict equityOf(const py::sequence& players, const py::object& board, const py::object& dead,
                  EquityMethod method, double targetStandardError, std::uint64_t seed,
                  unsigned threads) {
    if (py::isinstance<py::str>(players)) {
        throw py::type_error("players must be a sequence of ranges or hands, not one text");
    }
    std::vector<std::vector<HoleCards>> ranges;
    for (const py::handle player : players) ranges.push_back(rangeOf(player, ranges.size()));
    const std::vector<CardCode> boardCards = cardsOf(board, "board", 0, 5);
    const std::vector<CardCode> deadCards = cardsOf(dead, "dead");
    if (!(targetStandardError > 0)) {
        throw py::value_error("stderr must be a positive number, not " +
                              std::to_string(targetStandardError));
    }

    std::atomic<bool> stop{false};
    EquityOptions options;
    options.method = method;
    options.targetStandardError = targetStandardError;
    options.seed = seed;
    options.threads = threads;
    options.stop = &stop;
    EquityResult result;
    bool interrupted = false;
    {
        py::gil_scoped_release release;
        auto calculation = std::async(std::launch::async, [&] {
            return calculateEquity(ranges, boardCards, deadCards, options);
        });
        while (calculation.wait_for(kSignalCheckInterval) != std::future_status::ready) {
            py::gil_scoped_acquire acquire;
            if (PyErr_CheckSignals() != 0) {
                interrupted = true;
                stop = true;
                break;
            }
        }
        calculation.wait();
        // The calculator's refusal is only raised when no signal's exception is waiting.
        if (!interrupted) result = calculation.get();
    }
    if (interrupted) throw py::error_already_set();

    py::array_t<std::uint64_t> categories(
        {static_cast<py::ssize_t>(result.players.size()), static_cast<py::ssize_t>(kCategories)});
    auto cells = categories.mutable_unchecked<2>();
    for (std::size_t p = 0; p < result.players.size(); ++p) {
        for (int c = 0; c < kCategories; ++c) {
            cells(static_cast<py::ssize_t>(p), c) =
                result.players[p].categories[static_cast<std::size_t>(c)];
        }
    }
    py::dict fields;
    fields["equities"] = column<double>(result, &PlayerEquity::equity);
    fields["standard_errors"] = column<double>(result, &PlayerEquity::standardError);
    fields["wins"] = column<std::uint64_t>(result, &PlayerEquity::wins);
    fields["tie_shares"] = column<std::uint64_t>(result, &PlayerEquity::tieShares);
    fields["categories"] = categories;
    fields["showdowns"] = result.showdowns;
    fields["exact"] = result.exact;
    fields["stopped"] = result.stopped;
    return fields;
}

}  // namespace holdem::python
