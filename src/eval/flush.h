// The flush section: straight flushes and flushes, found among the cards of one suit.
#pragma once

#include <array>

#include "holdem/cards/card.h"
#include "holdem/eval/detail/hand_key.h"
#include "holdem/eval/hand.h"

namespace holdem {

// What the cards of one suit make: a StraightFlush with its top rank in ranks[0] (5 for ace to
// five), a Flush with its five highest ranks, highest first, or, with fewer than five cards,
// HighCard and no ranks.
struct SuitedHand {
    HandCategory category;
    std::array<Rank, kBestHandCards> ranks;
};

// The flush rule, for the classification and the strength alike.
SuitedHand bestOfSuit(SuitRanks ranks);

// Expects slots 0 to 6 zero; `ranks` are those of the hand's cards of `suit`, and card1 and card2
// its hole cards, card1 not of lower rank. When they are five or more, writes a StraightFlush or a
// Flush by kSlotLayout and returns true; otherwise writes nothing and returns false.
bool detectFlush(Hand& hand, Suit suit, SuitRanks ranks, CardCode card1, CardCode card2);

}  // namespace holdem
