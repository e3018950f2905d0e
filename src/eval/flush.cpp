// The flush section: straight flushes and flushes, found among the cards of one suit.
#include "flush.h"

#include <bit>

#include "straight.h"

namespace holdem {

SuitedHand bestOfSuit(SuitRanks ranks) {
    SuitedHand best{HighCard, {}};
    if (std::popcount(ranks) < kBestHandCards) return best;
    RanksPresent present{};
    for (Rank rank = kTwo; rank <= kAce; ++rank) present[rank] = (ranks >> (rank - kTwo) & 1U) != 0;
    // Every card of the suit counts for a straight flush, not only the five best.
    if (const Rank top = topOfStraight(present); top != 0) {
        best.category = StraightFlush;
        best.ranks[0] = top;
        return best;
    }
    best.category = Flush;
    std::size_t next = 0;
    for (Rank rank = kAce; next < best.ranks.size(); --rank) {
        if (present[rank]) best.ranks[next++] = rank;
    }
    return best;
}

bool detectFlush(Hand& hand, Suit suit, SuitRanks ranks, CardCode card1, CardCode card2) {
    const SuitedHand best = bestOfSuit(ranks);
    if (best.category == HighCard) return false;
    const SlotLayout& layout = slotLayoutOf(best.category);
    hand[kCategorySlot] = best.category;
    hand[layout.named] = makeCard(suit, best.ranks[0]);
    if (best.category == StraightFlush) return true;
    // A hole card is named as a kicker when it is among the five, but not their top or lowest card.
    const auto isKicker = [&](CardCode card) {
        return suitOf(card) == suit && rankOf(card) > best.ranks.back() &&
               rankOf(card) != best.ranks.front();
    };
    int slot = layout.firstKicker;
    if (isKicker(card1)) hand[slot++] = card1;
    if (isKicker(card2)) hand[slot] = card2;
    return true;
}

}  // namespace holdem
