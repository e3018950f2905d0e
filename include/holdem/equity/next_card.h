// The equity of each player once the next card of the board has come: for a flop, which turn
// cards change who is ahead, and for a turn which rivers.
#pragma once

#include <span>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/equity/equity.h"
#include "holdem/equity/range.h"

namespace holdem {

// One card that can come next, and the exact equity of every player once it has.
struct NextCardEquity {
    CardCode card = 0;
    EquityResult result;
};

// For a board of 3 or 4 known cards, every card that can come next, in the order of kAllCards,
// each with the result that calculateEquity gives for the board with that card added (counted
// exactly: the deals of the ranges in which no player holds the card, and every completion of
// the rest of the board). All cards are counted in one pass over the deals, on `threads` threads
// (0 for every CPU the process may use); a card that a player's one hand holds, or that is dead
// or on the board, does not come. Throws std::invalid_argument for a board of any other size, for
// what calculateEquity refuses, and for ranges of more than kMostExactDeals deals.
HOLDEM_EQUITY_API std::vector<NextCardEquity> nextCardEquity(
    const std::vector<std::vector<HoleCards>>& ranges, std::span<const CardCode> board,
    std::span<const CardCode> dead, unsigned threads = 0);

}  // namespace holdem
