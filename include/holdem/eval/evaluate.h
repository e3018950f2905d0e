// Evaluating a hand: sorting, listing and classifying its seven cards.
#pragma once

#include <ostream>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Expects slots 0 to 6 zero, slots 7 to 13 seven distinct valid codes in ascending order, and
// card1 and card2 the hole cards among them (card1 not of lower rank). Writes the category and
// its describing values into slots 0 to 6 by kSlotLayout; slots 7 to 13 end as the seven ranks
// ascending, unless the hand is a flush or straight flush, which keeps the codes. Any other
// integers give some values in the fourteen slots, and nothing outside the tables is read.
HOLDEM_EVAL_API void classifyHand(Hand& hand, CardCode card1, CardCode card2);

// Sorts the hand, writes the listing of its seven cards to out (each as rank name, a blank, suit
// name and two blanks, then two line ends), then classifies it; expects what classifyHand
// expects, except that slots 7 to 13 may be in any order.
HOLDEM_EVAL_API void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out);

}  // namespace holdem
