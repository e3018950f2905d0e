// The sentence that names an evaluated hand and the hole cards that play as kickers.
#pragma once

#include <array>
#include <string>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Reads slots 0 to 6 of an evaluated hand by kSlotLayout and the hole cards card1 and card2
// (card1 not of lower rank) and replaces `sentence` with one sentence without a line end, such as
// "Pair of 5s; K, Q kickers"; a category outside 0 to 8 leaves it empty. The caller's string
// keeps its room from hand to hand, so that a sentence costs no allocation.
HOLDEM_EVAL_API void describeHand(const Hand& hand, CardCode card1, CardCode card2,
                                  std::string& sentence);

// Puts the hole cards of seven entered cards, the hole cards first, in the order that
// classifyHand and describeHand expect: the one of the higher rank first, and of equal ranks the
// one entered first. (A range's hands keep another order: holeCardsInRangeOrder.)
HOLDEM_EVAL_API void orderHoleCardsByRank(std::array<CardCode, kCardsPerHand>& cards);

}  // namespace holdem
