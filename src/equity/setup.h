// The setup an equity calculation works on: the inputs checked, each range cut to the hands the
// known cards leave, and the cards left to complete the board.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "holdem/cards/card_set.h"
#include "holdem/equity/equity.h"
#include "holdem/equity/range.h"
#include "holdem/eval/partial_hand.h"

namespace holdem::equity {

// One player's hands: hands[j], its weight weights[j], the weight relative to the greatest of
// the seat's relative[j], and partials[j], the hand as a partial hand to join with a board.
struct Seat {
    std::vector<HoleCards> hands;
    std::vector<double> weights;
    std::vector<double> relative;
    std::vector<PartialHand> partials;
    std::size_t firstTally = 0;  // the place of hands[0] among all seats' hand tallies
    bool weighted = false;       // whether its hands are of more than one weight
};

struct Setup {
    std::vector<Seat> seats;
    bool weighted = false;      // whether some seat's hands are of more than one weight
    PartialHand board;          // the known board cards
    CardSet known = 0;          // the board and the dead cards
    int missing = 0;            // the board cards to come
    std::size_t handCount = 0;  // hands over all seats
};

// True when the caller's stop flag, if there is one, is set.
inline bool stopRequested(const std::atomic<bool>* stop) {
    return stop != nullptr && *stop;
}

// Whether an exact count that is being set up is to stop: the caller's stop flag is set. Reports
// a fraction done of 0 first, so that a caller who watches the progress hears from the
// calculation now and then while it sets up, before any showdown is counted.
inline bool stopDuringSetUp(const EquityOptions& options) {
    if (options.progress) options.progress(0);
    return stopRequested(options.stop);
}

// The setup of the inputs, as calculateEquity describes them; throws std::invalid_argument for
// the inputs it refuses.
Setup makeSetup(const std::vector<std::vector<WeightedHand>>& ranges,
                std::span<const CardCode> board, std::span<const CardCode> dead);

// The ranges with every hand of weight 1.
std::vector<std::vector<WeightedHand>> withWeightOne(
    const std::vector<std::vector<HoleCards>>& ranges);

}  // namespace holdem::equity
