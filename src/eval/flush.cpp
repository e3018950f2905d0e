// The flush section: straight flushes and flushes, found on the sorted card codes.
#include "holdem/eval/flush.h"

#include <array>

#include "holdem/eval/straight.h"

namespace holdem {

bool detectFlush(Hand& hand, CardCode card1, CardCode card2) {
    std::array<int, kSpades + 1> cardsOfSuit{};
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot)
        ++cardsOfSuit[suitOf(hand[slot])];
    Suit suit = kHearts;
    while (suit <= kSpades && cardsOfSuit[suit] < 5) ++suit;
    if (suit > kSpades) return false;

    // Every card of the suit counts for a straight flush, not only the five best.
    RanksPresent present{};
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        if (suitOf(hand[slot]) == suit) present[rankOf(hand[slot])] = true;
    }
    if (const Rank top = topOfStraight(present); top != 0) {
        hand[kCategorySlot] = StraightFlush;
        hand[2] = makeCard(suit, top);
        return true;
    }

    // The codes ascend, so the suit's five best cards are its last five.
    int last = kLastCardSlot;
    while (suitOf(hand[last]) != suit) --last;
    const CardCode highest = hand[last];
    const CardCode lowest = hand[last - 4];
    // A hole card is named as a kicker when it is among the five, but not their top or lowest card.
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
