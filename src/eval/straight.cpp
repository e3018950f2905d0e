// The straight section, found on the sorted ranks.
#include "eval/straight.h"

#include "eval/rank_mask.h"

namespace holdem {

bool detectStraight(Hand& hand) {
    RankMask ranks = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) ranks |= rankBit(hand[slot]);
    const Rank top = topOfStraight(ranks);
    if (top == 0) return false;
    hand[kCategorySlot] = Straight;
    hand[2] = top;
    return true;
}

}  // namespace holdem
