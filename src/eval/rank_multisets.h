// Every multiset of ranks that a hand can hold, for the tables that are made from them.
#pragma once

#include <array>
#include <cstdint>

#include "holdem/cards/card.h"
#include "holdem/eval/detail/hand_key.h"
#include "holdem/eval/hand.h"

namespace holdem {

// A multiset of ranks: its ranks ascending, each as often as the multiset holds it, and the sum of
// their weights.
struct RankMultiset {
    std::array<Rank, kCardsPerHand> ascending{};
    int cards = 0;
    std::uint32_t rankSum = 0;
};

namespace detail {

// Visits every multiset of `left` more ranks from `rank` up, added to `multiset`.
template <typename Visit>
void forEachRankMultisetFrom(RankMultiset& multiset, int left, Rank rank, const Visit& visit) {
    if (left == 0) {
        visit(static_cast<const RankMultiset&>(multiset));
        return;
    }
    if (rank > kAce) return;
    const RankMultiset before = multiset;
    for (int count = 0; count <= kSuits && count <= left; ++count) {
        if (count > 0) {
            multiset.ascending[static_cast<std::size_t>(multiset.cards++)] = rank;
            multiset.rankSum += detail::kRankWeights[static_cast<std::size_t>(rank - kTwo)];
        }
        forEachRankMultisetFrom(multiset, left - count, rank + 1, visit);
    }
    multiset = before;
}

}  // namespace detail

// Calls visit(multiset) for every multiset of `cards` ranks (0 to 7) that as many cards can hold,
// at most four of a rank, in an order fixed by the ranks alone.
template <typename Visit>
void forEachRankMultiset(int cards, const Visit& visit) {
    RankMultiset multiset;
    detail::forEachRankMultisetFrom(multiset, cards, kTwo, visit);
}

}  // namespace holdem
