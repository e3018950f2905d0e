// The classification of every hand without five cards of one suit, looked up by its ranks.
#include "rank_table.h"

#include <algorithm>

#include "rank_groups.h"
#include "straight.h"

namespace holdem {

Hand classOfRanks(const RankMultiset& multiset) {
    Hand hand{};
    std::copy(multiset.ascending.begin(), multiset.ascending.begin() + multiset.cards,
              hand.end() - multiset.cards);
    if (!detectStraight(hand)) classifyRankGroups(hand);
    return hand;
}

RankTable::RankTable() : classes(hash.slots) {
    forEachRankMultiset(kCardsPerHand, [&](const RankMultiset& multiset) {
        const Hand hand = classOfRanks(multiset);
        RankClass& found = classes[hash.slotOf(multiset.rankSum)];
        std::copy(hand.begin(), hand.end(), found.slots.begin());
    });
}

}  // namespace holdem
