// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "eval/evaluate.h"

#include <bit>
#include <cstdint>

#include "eval/flush.h"
#include "eval/listing.h"
#include "eval/rank_groups.h"
#include "eval/straight.h"

namespace holdem {

namespace {

// Replaces the seven sorted codes of slots 7 to 13 by their ranks in ascending order, as reducing
// every slot modulo 100 and sorting again would. Card s * 100 + r becomes bit 4 * r + s - 1 of a
// set, ordered by rank first, and reading the bits from the lowest up yields the ranks ascending.
void reduceToSortedRanks(Hand& hand) {
    std::uint64_t cards = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const auto code = static_cast<std::uint32_t>(hand[slot]);
        cards |= std::uint64_t{1} << (code % 100 * 4 + code / 100 - 1);
    }
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        hand[slot] = std::countr_zero(cards) >> 2;
        cards &= cards - 1;
    }
}

}  // namespace

void classifyHand(Hand& hand, CardCode card1, CardCode card2) {
    if (detectFlush(hand, card1, card2)) return;
    // From here on only ranks count; sorted again, equal ranks stand side by side.
    reduceToSortedRanks(hand);
    if (detectStraight(hand)) return;
    classifyRankGroups(hand);
}

void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    sortHand(hand);
    writeListing(hand, out);
    classifyHand(hand, card1, card2);
}

}  // namespace holdem
