// The classification of every hand without five cards of one suit, looked up by its ranks.
#include "rank_table.h"

#include <algorithm>
#include <vector>

#include "rank_groups.h"
#include "straight.h"

namespace holdem {

namespace {

// A rank has one card of each suit.
constexpr int kMaxOfOneRank = kSuits;

// A multiset of ranks, all below or all above those it is joined with: its ranks ascending, each
// as often as the multiset holds it.
struct Ranks {
    std::array<Rank, kCardsPerHand> ascending{};
    int cards = 0;
};

// Calls visit(key, ranks) for every multiset of the ranks from `rank` to `end` - 1 that seven
// cards can hold (at most seven in all, at most four of a rank), added to those already in
// `ranks`; the key holds each count as a base-5 digit, `place` being the value of the first.
template <typename Visit>
void forEachMultiset(Ranks& ranks, int key, int place, Rank rank, Rank end, const Visit& visit) {
    if (rank == end) {
        visit(key, ranks);
        return;
    }
    const int before = ranks.cards;
    for (int count = 0; count <= kMaxOfOneRank && before + count <= kCardsPerHand; ++count) {
        if (count > 0) ranks.ascending[ranks.cards++] = rank;
        forEachMultiset(ranks, key + count * place, place * 5, rank + 1, end, visit);
    }
    ranks.cards = before;
}

// Calls visit(key, ranks) for every multiset of the `count` ranks from `lowest` up that seven
// cards can hold.
template <typename Visit>
void forEachMultiset(int count, Rank lowest, const Visit& visit) {
    Ranks ranks;
    forEachMultiset(ranks, 0, 1, lowest, lowest + count, visit);
}

// Classifies seven ranks, the low ones followed by the high ones, as the straight and rank-group
// sections do.
RankClass classify(const Ranks& low, const Ranks& high) {
    Hand hand{};
    std::size_t slot = kFirstCardSlot;
    for (int i = 0; i < low.cards; ++i) hand[slot++] = low.ascending[i];
    for (int i = 0; i < high.cards; ++i) hand[slot++] = high.ascending[i];
    if (!detectStraight(hand)) classifyRankGroups(hand);
    RankClass result{};
    std::copy(hand.begin(), hand.end(), result.slots.begin());
    return result;
}

}  // namespace

RankTable::RankTable() : numbers{}, classes{} {
    // Number the low multisets among those of as many cards.
    std::array<std::vector<Ranks>, kCardsPerHand + 1> lowBySize;
    forEachMultiset(kLowRanks, kTwo, [&](int key, const Ranks& low) {
        numbers.indexOfLow[key] = static_cast<std::uint16_t>(lowBySize[low.cards].size());
        lowBySize[low.cards].push_back(low);
    });

    // Each high multiset is followed by the low ones that make seven cards with it.
    std::size_t next = 0;
    forEachMultiset(kHighRanks, kTwo + kLowRanks, [&](int key, const Ranks& high) {
        numbers.offsetOfHigh[key] = static_cast<std::uint16_t>(next);
        for (const Ranks& low : lowBySize[kCardsPerHand - high.cards]) {
            classes[next++] = classify(low, high);
        }
    });
}

}  // namespace holdem
