// The flush section: straight flushes and flushes, found on the sorted card codes.
#pragma once

#include <array>

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// The ranks that a set of cards of one suit holds: bit r - 2 for rank r.
using SuitRanks = unsigned;

// What the cards of one suit make: a StraightFlush with its top rank in ranks[0] (5 for ace to
// five), a Flush with its five highest ranks, highest first, or, with fewer than five cards,
// HighCard and no ranks.
struct SuitedHand {
    HandCategory category;
    std::array<Rank, 5> ranks;
};

// The flush rule, for the classification and the strength alike.
SuitedHand bestOfSuit(SuitRanks ranks);

// Expects slots 7 to 13 to hold the seven codes ascending and slots 0 to 6 zero; card1 and card2
// are the hole cards, card1 not of lower rank. On five or more cards of one suit, writes a
// StraightFlush or a Flush by kSlotLayout and returns true; otherwise writes nothing and returns
// false.
bool detectFlush(Hand& hand, CardCode card1, CardCode card2);

}  // namespace holdem
