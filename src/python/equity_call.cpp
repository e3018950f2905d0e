// The equity calculator called from Python.
#include "equity_call.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "codes.h"
#include "holdem/equity/next_card.h"
#include "holdem/equity/range.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

// How often the calculation takes the interpreter lock to let Python handle its signals.
constexpr std::chrono::milliseconds kSignalCheckInterval{20};

// A range text read by parseWeightedRange, named `what` in messages; TypeError for another type,
// ValueError with `prefix` and the parser's reason for text it refuses.
std::vector<WeightedHand> weightedRangeOf(py::handle range, const std::string& what,
                                          const std::string& prefix) {
    requireText(range, "a range text");
    try {
        return parseWeightedRange(textOf(range, what));
    } catch (const std::invalid_argument& error) {
        throw py::value_error(prefix + error.what());
    }
}

std::vector<WeightedHand> rangeOf(py::handle player, std::size_t index) {
    const std::string what = "player " + std::to_string(index + 1);
    if (py::isinstance<py::str>(player)) return weightedRangeOf(player, what, what + ": ");
    if (!py::isinstance<py::sequence>(player)) {
        throw py::type_error(what + " must be a range text or two cards, not " +
                             std::string(Py_TYPE(player.ptr())->tp_name));
    }
    const std::vector<CardCode> cards = cardsOf(player, what, 2, 2);
    return {{holeCardsInRangeOrder(cards[0], cards[1]), 1}};
}

// The ranges of the players, each as rangeOf reads it.
std::vector<std::vector<WeightedHand>> rangesOf(const py::sequence& players) {
    if (py::isinstance<py::str>(players)) {
        throw py::type_error("players must be a sequence of ranges or hands, not one text");
    }
    std::vector<std::vector<WeightedHand>> ranges;
    for (const py::handle player : players) ranges.push_back(rangeOf(player, ranges.size()));
    return ranges;
}

// The ranges' hands, refused with the player's number for a weight below 1.
std::vector<std::vector<HoleCards>> handsOf(const std::vector<std::vector<WeightedHand>>& ranges,
                                            const std::string& call) {
    std::vector<std::vector<HoleCards>> hands(ranges.size());
    for (std::size_t seat = 0; seat < ranges.size(); ++seat) {
        for (const WeightedHand& hand : ranges[seat]) {
            if (hand.weight != 1) {
                throw py::value_error("player " + std::to_string(seat + 1) + ": " + call +
                                      " takes ranges without weights below 1, not " +
                                      textOfHoleCards(hand.cards) + " of weight " +
                                      std::to_string(hand.weight));
            }
            hands[seat].push_back(hand.cards);
        }
    }
    return hands;
}

template <typename Number, typename Row, typename Field>
py::array_t<Number> column(const std::vector<Row>& rows, Field field) {
    py::array_t<Number> values(static_cast<py::ssize_t>(rows.size()));
    Number* out = values.mutable_data();
    for (const Row& row : rows) *out++ = static_cast<Number>(row.*field);
    return values;
}

py::array_t<std::int16_t> cardsArrayOf(const std::vector<HoleCards>& hands) {
    py::array_t<std::int16_t> cards({static_cast<py::ssize_t>(hands.size()), py::ssize_t{2}});
    auto cells = cards.mutable_unchecked<2>();
    for (std::size_t h = 0; h < hands.size(); ++h) {
        for (py::ssize_t c = 0; c < 2; ++c)
            cells(static_cast<py::ssize_t>(h), c) =
                static_cast<std::int16_t>(hands[h][static_cast<std::size_t>(c)]);
    }
    return cards;
}

py::dict handEquitiesOf(const PlayerEquity& player) {
    std::vector<HoleCards> cards;
    for (const HandEquity& hand : player.hands) cards.push_back(hand.cards);
    py::dict fields;
    fields["cards"] = cardsArrayOf(cards);
    fields["weights"] = column<double>(player.hands, &HandEquity::weight);
    fields["showdowns"] = column<std::uint64_t>(player.hands, &HandEquity::showdowns);
    fields["wins"] = column<std::uint64_t>(player.hands, &HandEquity::wins);
    fields["tie_shares"] = column<std::uint64_t>(player.hands, &HandEquity::tieShares);
    fields["weighted_showdowns"] = column<double>(player.hands, &HandEquity::weightedShowdowns);
    fields["weighted_wins"] = column<double>(player.hands, &HandEquity::weightedWins);
    fields["weighted_tie_shares"] = column<double>(player.hands, &HandEquity::weightedTieShares);
    fields["equities"] = column<double>(player.hands, &HandEquity::equity);
    return fields;
}

// By player and category, the counts of one of PlayerEquity's arrays of categories.
template <typename Number, typename Categories>
py::array_t<Number> categoriesOf(const std::vector<PlayerEquity>& players, Categories field) {
    py::array_t<Number> categories(
        {static_cast<py::ssize_t>(players.size()), static_cast<py::ssize_t>(kCategories)});
    auto cells = categories.template mutable_unchecked<2>();
    for (std::size_t p = 0; p < players.size(); ++p) {
        for (int c = 0; c < kCategories; ++c)
            cells(static_cast<py::ssize_t>(p), c) =
                (players[p].*field)[static_cast<std::size_t>(c)];
    }
    return categories;
}

}  // namespace

py::array_t<std::int16_t> combosOf(const py::object& range) {
    std::vector<HoleCards> hands;
    for (const WeightedHand& hand : weightedRangeOf(range, "the range", ""))
        hands.push_back(hand.cards);
    return cardsArrayOf(hands);
}

py::array_t<double> comboWeightsOf(const py::object& range) {
    return column<double>(weightedRangeOf(range, "the range", ""), &WeightedHand::weight);
}

std::string rangeTextOf(const py::object& hands, const py::object& weights) {
    // A NumPy array is a sequence of its rows.
    if (py::isinstance<py::str>(hands) || !py::isinstance<py::sequence>(hands)) {
        throw py::type_error("hands must be a sequence of hands or an (n, 2) array of codes, not " +
                             std::string(Py_TYPE(hands.ptr())->tp_name));
    }
    std::vector<WeightedHand> held;
    for (const py::handle hand : hands) {
        const std::vector<CardCode> cards =
            cardsOf(hand, "hand " + std::to_string(held.size() + 1), 2, 2);
        held.emplace_back(holeCardsInRangeOrder(cards[0], cards[1]), 1);
    }
    if (!weights.is_none()) {
        const auto given = weights.cast<std::vector<double>>();
        if (given.size() != held.size()) {
            throw py::value_error("weights has " + std::to_string(given.size()) + " entries for " +
                                  std::to_string(held.size()) + " hands");
        }
        for (std::size_t h = 0; h < held.size(); ++h) held[h].weight = given[h];
    }
    try {
        return rangeText(held);
    } catch (const std::invalid_argument& error) {
        throw py::value_error(error.what());
    }
}

py::dict nextCardOf(const py::sequence& players, const py::object& board, const py::object& dead,
                    unsigned threads) {
    const std::vector<std::vector<HoleCards>> ranges = handsOf(rangesOf(players), "next_card");
    const std::vector<CardCode> boardCards = cardsOf(board, "board", 3, 4);
    const std::vector<CardCode> deadCards = cardsOf(dead, "dead");
    std::vector<NextCardEquity> next;
    {
        py::gil_scoped_release release;
        next = nextCardEquity(ranges, boardCards, deadCards, threads);
    }
    const auto rows = static_cast<py::ssize_t>(next.size());
    const auto seats = static_cast<py::ssize_t>(ranges.size());
    py::array_t<std::int16_t> cards(rows);
    py::array_t<std::uint64_t> showdowns(rows);
    py::array_t<double> equities({rows, seats});
    py::array_t<std::uint64_t> wins({rows, seats});
    py::array_t<std::uint64_t> tieShares({rows, seats});
    for (py::ssize_t row = 0; row < rows; ++row) {
        const NextCardEquity& card = next[static_cast<std::size_t>(row)];
        cards.mutable_at(row) = static_cast<std::int16_t>(card.card);
        showdowns.mutable_at(row) = card.result.showdowns;
        for (py::ssize_t seat = 0; seat < seats; ++seat) {
            const PlayerEquity& player = card.result.players[static_cast<std::size_t>(seat)];
            equities.mutable_at(row, seat) = player.equity;
            wins.mutable_at(row, seat) = player.wins;
            tieShares.mutable_at(row, seat) = player.tieShares;
        }
    }
    py::dict fields;
    fields["cards"] = cards;
    fields["showdowns"] = showdowns;
    fields["equities"] = equities;
    fields["wins"] = wins;
    fields["tie_shares"] = tieShares;
    return fields;
}

py::dict equityOf(const py::sequence& players, const py::object& board, const py::object& dead,
                  const EquityCall& call) {
    const std::vector<std::vector<WeightedHand>> ranges = rangesOf(players);
    const std::vector<CardCode> boardCards = cardsOf(board, "board", 0, 5);
    const std::vector<CardCode> deadCards = cardsOf(dead, "dead");
    if (!(call.targetStandardError > 0)) {
        throw py::value_error("stderr must be a positive number, not " +
                              std::to_string(call.targetStandardError));
    }

    std::atomic<bool> stop{false};
    EquityOptions options;
    options.method = call.method;
    options.targetStandardError = call.targetStandardError;
    options.seed = call.seed;
    options.threads = call.threads;
    options.timeLimit = call.timeLimit;
    options.handEquities = call.handEquities;
    options.stop = &stop;
    // The calculation runs on the calling thread without the interpreter lock, so that a short one
    // costs no thread of its own. Its threads leave the fraction done here (-1 for none yet);
    // when the calculation reports progress on the calling thread and the last visit to Python is
    // kSignalCheckInterval old, the calling thread takes the lock to handle signals and to hand the
    // fraction to Python's callable. A signal's exception, or one the callable raised, stops the
    // calculation and is raised once it has ended.
    std::atomic<double> done{-1};
    double reported = -1;
    const auto report = [&] {
        const double fraction = done;
        if (call.progress.is_none() || fraction == reported) return;
        reported = fraction;
        call.progress(fraction);
    };
    const std::thread::id caller = std::this_thread::get_id();
    auto visited = std::chrono::steady_clock::now();
    std::exception_ptr failure;
    options.progress = [&](double fraction) {
        done = fraction;
        if (std::this_thread::get_id() != caller || failure) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - visited < kSignalCheckInterval) return;
        visited = now;
        py::gil_scoped_acquire acquire;
        try {
            if (PyErr_CheckSignals() != 0) throw py::error_already_set();
            report();
        } catch (...) {
            failure = std::current_exception();
            stop = true;
        }
    };
    EquityResult result;
    {
        py::gil_scoped_release release;
        result = calculateEquity(ranges, boardCards, deadCards, options);
    }
    if (failure) std::rethrow_exception(failure);
    report();

    py::dict fields;
    fields["equities"] = column<double>(result.players, &PlayerEquity::equity);
    fields["standard_errors"] = column<double>(result.players, &PlayerEquity::standardError);
    fields["wins"] = column<std::uint64_t>(result.players, &PlayerEquity::wins);
    fields["tie_shares"] = column<std::uint64_t>(result.players, &PlayerEquity::tieShares);
    fields["categories"] = categoriesOf<std::uint64_t>(result.players, &PlayerEquity::categories);
    fields["weighted_wins"] = column<double>(result.players, &PlayerEquity::weightedWins);
    fields["weighted_tie_shares"] =
        column<double>(result.players, &PlayerEquity::weightedTieShares);
    fields["weighted_categories"] =
        categoriesOf<double>(result.players, &PlayerEquity::weightedCategories);
    fields["weighted_showdowns"] = result.weightedShowdowns;
    fields["showdowns"] = result.showdowns;
    fields["exact"] = result.exact;
    fields["stopped"] = result.stopped;
    if (call.handEquities) {
        py::list hands;
        for (const PlayerEquity& player : result.players) hands.append(handEquitiesOf(player));
        fields["hands"] = hands;
    }
    return fields;
}

}  // namespace holdem::python
