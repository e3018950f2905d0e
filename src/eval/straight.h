// The straight section, and the rule of five ranks in a row that straight flushes share.
#pragma once

#include <array>

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Which ranks (2 to 14) a set of cards holds: present[r] for rank r.
using RanksPresent = std::array<bool, kAce + 1>;

// The top rank of the highest five consecutive ranks present, the ace counting high (10 to ace
// is 14) or low (ace to five is 5), or 0 when there are no five in a row.
Rank topOfStraight(const RanksPresent& present);

// Expects slots 7 to 13 to hold the seven ranks ascending, or five or six with 0 in the slots
// before them, and slots 0 to 6 zero. On five consecutive ranks writes Straight with the highest
// straight's top rank in slot 2 (5 for ace to five) by kSlotLayout and returns true; otherwise
// writes nothing and returns false.
bool detectStraight(Hand& hand);

}  // namespace holdem
