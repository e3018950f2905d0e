// The rank-group section: four of a kind, full house, three of a kind, two pair, pair, high card.
#pragma once

#include "holdem/eval/hand.h"

namespace holdem {

// Expects slots 7 to 13 to hold the seven ranks ascending, or five or six with 0 in the slots
// before them, and slots 0 to 6 zero. Writes the
// category of the best groups of equal ranks into slot 0 and the ranks that describe it into
// slots 1 to 6, by kSlotLayout.
void classifyRankGroups(Hand& hand);

}  // namespace holdem
