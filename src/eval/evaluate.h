// Evaluating a hand: sorting, listing and classifying its seven cards.
#pragma once

#include <ostream>

#include "cards/card.h"
#include "eval/hand.h"

namespace holdem {

// Expects slots 0 to 6 zero, slots 7 to 13 seven distinct valid codes in ascending order, and
// card1 and card2 the hole cards among them (card1 not of lower rank). Writes the category and
// its describing values into slots 0 to 6; slots 7 to 13 end as ranks unless (straight) flush.
void classifyHand(Hand& hand, CardCode card1, CardCode card2);

// Sorts the hand, writes the listing of its seven cards to out, then classifies it; expects what
// classifyHand expects, except that slots 7 to 13 may be in any order.
void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out);

}  // namespace holdem
