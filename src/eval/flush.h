// The flush section: straight flushes and flushes, found on the sorted card codes.
#pragma once

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Expects slots 7 to 13 to hold the seven codes ascending and slots 0 to 6 zero; card1 and card2
// are the hole cards, card1 not of lower rank. On five or more cards of one suit, writes a
// StraightFlush (slot 2: code of its top card) or a Flush (slot 2: its top card; slots 3 and 4:
// hole cards among its five best other than the top and the lowest) and returns true.
bool detectFlush(Hand& hand, CardCode card1, CardCode card2);

}  // namespace holdem
