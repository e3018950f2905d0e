// The rank-group section: four of a kind, full house, three of a kind, two pair, pair, high card.
#include "rank_groups.h"

#include <array>

#include "holdem/cards/card.h"

namespace holdem {

namespace {

// How many of the seven cards have each rank: count[r] for rank r.
using RankCounts = std::array<int, kAce + 1>;

// The highest rank held at least `atLeast` times, other than `other`, or 0.
Rank highestHeld(const RankCounts& count, int atLeast, Rank other = 0) {
    for (Rank rank = kAce; rank >= kTwo; --rank) {
        if (count[rank] >= atLeast && rank != other) return rank;
    }
    return 0;
}

// Writes the category and its groups' ranks, then the highest other ranks held into its kicker
// slots: the kickers, whatever groups they form among themselves (beside four of a kind a pair's
// rank, beside two pair a third pair's).
void write(Hand& hand, const RankCounts& count, HandCategory category, Rank named, Rank second) {
    const SlotLayout& layout = slotLayoutOf(category);
    hand[kCategorySlot] = category;
    if (named != 0) hand[layout.named] = named;
    if (second != 0) hand[layout.second] = second;
    int slot = layout.firstKicker;
    for (Rank rank = kAce; rank >= kTwo && slot != 0 && slot <= layout.lastKicker; --rank) {
        if (count[rank] > 0 && rank != named && rank != second) hand[slot++] = rank;
    }
}

}  // namespace

void classifyRankGroups(Hand& hand) {
    RankCounts count{};
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) ++count[hand[slot]];

    if (const Rank four = highestHeld(count, 4); four != 0) {
        write(hand, count, FourOfAKind, four, 0);
    } else if (const Rank three = highestHeld(count, 3); three != 0) {
        // A second three counts as the pair of a full house.
        if (const Rank pair = highestHeld(count, 2, three); pair != 0) {
            write(hand, count, FullHouse, three, pair);
        } else {
            write(hand, count, ThreeOfAKind, three, 0);
        }
    } else if (const Rank pair = highestHeld(count, 2); pair != 0) {
        if (const Rank second = highestHeld(count, 2, pair); second != 0) {
            write(hand, count, TwoPair, pair, second);
        } else {
            write(hand, count, OnePair, pair, 0);
        }
    } else {
        // The highest rank names the hand, and the next four follow it.
        write(hand, count, HighCard, highestHeld(count, 1), 0);
    }
}

}  // namespace holdem
