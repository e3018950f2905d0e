// The rank-group section: four of a kind, full house, three of a kind, two pair, pair, high card.
#pragma once

#include "eval/hand.h"
#include "eval/rank_mask.h"

namespace holdem {

namespace detail {

// Writes the `count` highest ranks of the set, highest first, into slots from `first` on.
inline void writeHighestRanks(Hand& hand, int first, int count, RankMask ranks) {
    for (int slot = first; slot < first + count; ++slot) {
        hand[slot] = highestRank(ranks);
        ranks = withoutHighest(ranks);
    }
}

}  // namespace detail

// Expects slots 7 to 13 to hold the seven ranks ascending and slots 0 to 6 zero. Writes the
// category of the best groups of equal ranks into slot 0 and the ranks that describe it, group
// ranks first and then kickers from the highest down, into slots 1 to 6.
inline void classifyRankGroups(Hand& hand) {
    RankMask counts = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) counts += rankBit(hand[slot]);
    const RankMask once = ranksCounted(counts, 1);
    const RankMask twice = ranksCounted(counts, 2);
    const RankMask thrice = ranksCounted(counts, 3);
    const RankMask fourTimes = ranksCounted(counts, 4);

    if (fourTimes != 0) {
        hand[kCategorySlot] = FourOfAKind;
        hand[1] = highestRank(fourTimes);
        hand[2] = highestRank(once & ~fourTimes);
    } else if (thrice != 0) {
        const RankMask three = thrice & -thrice;  // the highest rank that occurs three times
        hand[1] = highestRank(three);
        // A second three counts as the pair of a full house.
        if (const RankMask pairs = twice & ~three; pairs != 0) {
            hand[kCategorySlot] = FullHouse;
            hand[2] = highestRank(pairs);
        } else {
            hand[kCategorySlot] = ThreeOfAKind;
            detail::writeHighestRanks(hand, 2, 2, once & ~three);
        }
    } else if (twice != 0) {
        hand[1] = highestRank(twice);
        if (const RankMask lower = withoutHighest(twice); lower != 0) {
            hand[kCategorySlot] = TwoPair;
            hand[2] = highestRank(lower);
            // The two highest pairs count; the kicker may be the rank of a third pair.
            const RankMask twoPairs = twice & ~withoutHighest(lower);
            hand[3] = highestRank(once & ~twoPairs);
        } else {
            hand[kCategorySlot] = OnePair;
            detail::writeHighestRanks(hand, 2, 3, once & ~twice);
        }
    } else {
        detail::writeHighestRanks(hand, 2, 5, once);
    }
}

}  // namespace holdem
