// The sentence that names an evaluated hand and the hole cards that play as kickers.
#pragma once

#include <ostream>

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Reads slots 0 to 6 of an evaluated hand and the hole cards card1 and card2 (card1 not of lower
// rank) and writes one sentence without a line end, such as "Pair of 5s; K, Q kickers". A
// category outside 0 to 8 writes nothing.
void describeHand(const Hand& hand, CardCode card1, CardCode card2, std::ostream& out);

}  // namespace holdem
