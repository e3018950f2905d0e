// The straight section, found on the sorted ranks.
#pragma once

#include "eval/hand.h"
#include "eval/rank_mask.h"

namespace holdem {

// Expects slots 7 to 13 to hold the seven ranks ascending and slots 0 to 6 zero. On five
// consecutive ranks writes Straight with the highest straight's top rank in slot 2 (5 for ace to
// five) and returns true; otherwise writes nothing and returns false.
inline bool detectStraight(Hand& hand) {
    RankMask ranks = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) ranks |= rankBit(hand[slot]);
    const Rank top = topOfStraight(ranks);
    if (top == 0) return false;
    hand[kCategorySlot] = Straight;
    hand[2] = top;
    return true;
}

}  // namespace holdem
