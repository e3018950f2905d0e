// The classification of every hand without five cards of one suit, looked up by its ranks.
#include "holdem/eval/rank_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "holdem/eval/rank_groups.h"
#include "holdem/eval/straight.h"

namespace holdem {

namespace {

constexpr int kCardsPerHand = 7;
constexpr int kMaxOfOneRank = 4;

// A multiset of ranks, all below or all above those it is joined with: its ranks ascending, each
// as often as the multiset holds it.
struct Ranks {
    std::array<Rank, kCardsPerHand> ascending{};
    int cards = 0;
};

// The multiset whose counts of the `ranks` ranks from `lowest` up are the base-5 digits of `key`,
// lowest rank first; nothing when seven cards cannot hold it (more than seven in all, or more than
// four of a rank).
std::optional<Ranks> ranksOf(int key, int ranks, Rank lowest) {
    Ranks result;
    for (Rank rank = lowest; rank < lowest + ranks; ++rank, key /= 5) {
        const int count = key % 5;
        if (count > kMaxOfOneRank || result.cards + count > kCardsPerHand) return std::nullopt;
        for (int i = 0; i < count; ++i) result.ascending[result.cards++] = rank;
    }
    return result;
}

int power5(int exponent) {
    int value = 1;
    for (int i = 0; i < exponent; ++i) value *= 5;
    return value;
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

void buildRankTable(RankTable& table) {
    // Number the low multisets among those of as many cards.
    std::array<std::vector<Ranks>, kCardsPerHand + 1> lowBySize;
    for (int key = 0; key < power5(kLowRanks); ++key) {
        const std::optional<Ranks> low = ranksOf(key, kLowRanks, kTwo);
        if (!low) continue;
        table.indexOfLow[key] = static_cast<std::uint16_t>(lowBySize[low->cards].size());
        lowBySize[low->cards].push_back(*low);
    }

    // Each high multiset is followed by the low ones that make seven cards with it.
    std::size_t next = 0;
    for (int key = 0; key < power5(kHighRanks); ++key) {
        const std::optional<Ranks> high = ranksOf(key, kHighRanks, kTwo + kLowRanks);
        if (!high) continue;
        table.offsetOfHigh[key] = static_cast<std::uint16_t>(next);
        for (const Ranks& low : lowBySize[kCardsPerHand - high->cards]) {
            table.classes[next++] = classify(low, *high);
        }
    }
}

}  // namespace holdem
