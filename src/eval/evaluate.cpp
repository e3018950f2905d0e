// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "eval/evaluate.h"

#include <array>
#include <bit>
#include <cstdint>

#include "eval/flush.h"
#include "eval/listing.h"
#include "eval/rank_groups.h"
#include "eval/seven_bits.h"
#include "eval/straight.h"

namespace holdem {

namespace {

// Card s * 100 + r as bit 4 * r + s - 1 of a set of cards ordered by rank first.
constexpr auto kRankOrderBitOfCode = [] {
    std::array<std::uint8_t, 512> bits{};
    for (CardCode code : kAllCards) {
        bits[code] = static_cast<std::uint8_t>(4 * rankOf(code) + suitOf(code) - 1);
    }
    return bits;
}();

// Replaces the seven sorted codes of slots 7 to 13 by their ranks in ascending order, as reducing
// every slot modulo 100 and sorting again would. Reading the bits of the cards' set in rank order
// from the lowest up yields the ranks ascending.
void reduceToSortedRanks(Hand& hand) {
    std::uint64_t cards = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const auto code = static_cast<std::uint32_t>(hand[slot]);
        cards |= std::uint64_t{1} << kRankOrderBitOfCode[code & 511];
    }
    std::array<int, 7> bits{};
    sevenInOrder(cards, bits);  // seven distinct cards, so seven bits
    for (int i = 0; i < 7; ++i) hand[kFirstCardSlot + i] = bits[i] / 4;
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
