// The classification of every hand without five cards of one suit, looked up by its ranks.
#include "holdem/eval/rank_table.h"

#include <algorithm>
#include <vector>

#include "holdem/eval/rank_groups.h"
#include "holdem/eval/straight.h"

namespace holdem {

namespace {

constexpr int kCardsPerHand = 7;
constexpr int kMaxOfOneRank = 4;

// How many cards a multiset holds of each rank, and in all.
struct Counts {
    std::array<int, kRanks> ofRank{};  // by rank - 2
    int cards = 0;
};

Counts countsOf(int key, int ranks, Rank lowest) {
    Counts counts;
    for (int i = 0; i < ranks; ++i, key /= 5) {
        counts.ofRank[lowest - kTwo + i] = key % 5;
        counts.cards += key % 5;
    }
    return counts;
}

// True when seven cards can hold these counts: at most seven in all, at most four of a rank.
bool fitsAHand(const Counts& counts) {
    return counts.cards <= kCardsPerHand &&
           *std::max_element(counts.ofRank.begin(), counts.ofRank.end()) <= kMaxOfOneRank;
}

int power5(int exponent) {
    int value = 1;
    for (int i = 0; i < exponent; ++i) value *= 5;
    return value;
}

// Classifies seven ranks given by their counts as the straight and rank-group sections do.
RankClass classify(const Counts& low, const Counts& high) {
    Hand hand{};
    int slot = kFirstCardSlot;
    for (Rank rank = kTwo; rank <= kAce; ++rank) {
        const int count = low.ofRank[rank - kTwo] + high.ofRank[rank - kTwo];
        for (int i = 0; i < count; ++i) hand[slot++] = rank;
    }
    if (!detectStraight(hand)) classifyRankGroups(hand);
    RankClass result{};
    std::copy(hand.begin(), hand.end(), result.slots.begin());
    return result;
}

}  // namespace

void buildRankTable(RankTable& table) {
    // Number the low multisets among those of as many cards.
    std::array<std::vector<int>, kCardsPerHand + 1> lowKeysBySize;
    for (int key = 0; key < power5(kLowRanks); ++key) {
        const Counts low = countsOf(key, kLowRanks, kTwo);
        if (!fitsAHand(low)) continue;
        table.indexOfLow[key] = static_cast<std::uint16_t>(lowKeysBySize[low.cards].size());
        lowKeysBySize[low.cards].push_back(key);
    }

    // Each high multiset is followed by the low ones that make seven cards with it.
    std::size_t next = 0;
    for (int key = 0; key < power5(kHighRanks); ++key) {
        const Counts high = countsOf(key, kHighRanks, kTwo + kLowRanks);
        if (!fitsAHand(high)) continue;
        table.offsetOfHigh[key] = static_cast<std::uint16_t>(next);
        for (int lowKey : lowKeysBySize[kCardsPerHand - high.cards]) {
            table.classes[next++] = classify(countsOf(lowKey, kLowRanks, kTwo), high);
        }
    }
}

}  // namespace holdem
