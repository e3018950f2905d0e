// The flush section: straight flushes and flushes, found on the sorted card codes.
#pragma once

#include "cards/card.h"
#include "eval/hand.h"
#include "eval/rank_mask.h"

namespace holdem {

// Expects slots 7 to 13 to hold the seven codes ascending and slots 0 to 6 zero; card1 and card2
// are the hole cards, card1 not of lower rank. On five or more cards of one suit, writes a
// StraightFlush (slot 2: code of its top card) or a Flush (slot 2: its top card; slots 3 and 4:
// hole cards among its five best other than the top and the lowest) and returns true.
inline bool detectFlush(Hand& hand, CardCode card1, CardCode card2) {
    // Codes sort by suit first, so a suit of five or more cards fills one of the three windows of
    // five slots, and the highest such window holds its five best cards. Five sorted codes are of
    // one suit when the last is at most 12 above the first: codes of different suits lie at
    // least 88 apart (114 and 202).
    const auto isOneSuit = [&](int last) { return hand[last] - hand[last - 4] <= kAce - kTwo; };
    int top = 0;
    if (isOneSuit(13)) {
        top = 13;
    } else if (isOneSuit(12)) {
        top = 12;
    } else if (isOneSuit(11)) {
        top = 11;
    } else {
        return false;
    }
    const Suit suit = suitOf(hand[top]);

    // Every card of the suit counts for a straight flush, not only the five best.
    RankMask ranks = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        if (suitOf(hand[slot]) == suit) ranks |= rankBit(rankOf(hand[slot]));
    }
    if (const Rank straightTop = topOfStraight(ranks); straightTop != 0) {
        hand[kCategorySlot] = StraightFlush;
        hand[2] = makeCard(suit, straightTop);
        return true;
    }

    const CardCode lowest = hand[top - 4];
    const CardCode highest = hand[top];
    const auto isKicker = [&](CardCode card) {
        return suitOf(card) == suit && card > lowest && card != highest;
    };
    hand[kCategorySlot] = Flush;
    hand[2] = highest;
    int slot = 3;
    if (isKicker(card1)) hand[slot++] = card1;
    if (isKicker(card2)) hand[slot] = card2;
    return true;
}

}  // namespace holdem
