// The rank-group section: four of a kind, full house, three of a kind, two pair, pair, high card.
#include "holdem/eval/rank_groups.h"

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

// Writes the highest ranks held, other than the groups' ranks a and b, into the slots from
// `first` to `last`: the kickers, highest first.
void writeKickers(Hand& hand, const RankCounts& count, Rank a, Rank b, int first, int last) {
    int slot = first;
    for (Rank rank = kAce; rank >= kTwo && slot <= last; --rank) {
        if (count[rank] > 0 && rank != a && rank != b) hand[slot++] = rank;
    }
}

}  // namespace

void classifyRankGroups(Hand& hand) {
    RankCounts count{};
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) ++count[hand[slot]];

    // The best group first; the kickers are the highest other ranks, whatever groups they form
    // among themselves (beside four of a kind a pair's rank, beside two pair a third pair's).
    if (const Rank four = highestHeld(count, 4); four != 0) {
        hand[kCategorySlot] = FourOfAKind;
        hand[1] = four;
        writeKickers(hand, count, four, 0, 2, 2);
    } else if (const Rank three = highestHeld(count, 3); three != 0) {
        // A second three counts as the pair of a full house.
        const Rank pair = highestHeld(count, 2, three);
        hand[kCategorySlot] = pair != 0 ? FullHouse : ThreeOfAKind;
        hand[1] = three;
        if (pair != 0) {
            hand[2] = pair;
        } else {
            writeKickers(hand, count, three, 0, 2, 3);
        }
    } else if (const Rank pair = highestHeld(count, 2); pair != 0) {
        const Rank second = highestHeld(count, 2, pair);
        hand[kCategorySlot] = second != 0 ? TwoPair : OnePair;
        hand[1] = pair;
        if (second != 0) {
            hand[2] = second;
            writeKickers(hand, count, pair, second, 3, 3);
        } else {
            writeKickers(hand, count, pair, 0, 2, 4);
        }
    } else {
        // Slot 0 already holds HighCard.
        writeKickers(hand, count, 0, 0, 2, 6);
    }
}

}  // namespace holdem
