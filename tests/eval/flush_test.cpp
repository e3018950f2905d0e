// Tests of the flush section: straight flushes, flushes and the hole cards named as kickers.
#include "eval/flush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace holdem {
namespace {

struct FlushCase {
    const char* name;
    std::array<CardCode, 7> cards;  // card1, card2 (the higher rank first), then the table
    bool found;
    // Slot 0 is the category, 8 for a straight flush or 5 for a flush, slot 2 the code of its top
    // card, and the slots from 3 on are the hole cards named as kickers. Entries not listed are
    // zero, so a hand without a flush must leave all seven at zero.
    std::array<std::int32_t, 7> slots;  // slots 0 to 6 afterwards
};

// In a flush a hole card is named only if it lies strictly between the top and the lowest of the
// suit's five best: with 114, 113, 109, 105, 102 both 113 and 109 are named, but a hole card 105
// below 109, 111, 113, 114 is not. An ace also counts low, so 102 to 105 with 114 make a straight
// flush topped by 105.
constexpr FlushCase kCases[] = {
    {"no five of a suit", {214, 309, 105, 207, 411, 303, 112}, false, {}},
    {"four of one suit with both hole cards", {114, 113, 102, 105, 207, 309, 412}, false, {}},
    {"royal flush", {114, 113, 112, 111, 110, 208, 309}, true, {8, 0, 114}},
    {"five high in five cards", {114, 102, 103, 104, 105, 208, 309}, true, {8, 0, 105}},
    {"two to six in five cards", {413, 409, 302, 303, 304, 305, 306}, true, {8, 0, 306}},
    {"five high with a nine between", {103, 102, 104, 105, 109, 114, 208}, true, {8, 0, 105}},
    {"six high beats five high", {103, 102, 104, 105, 106, 114, 208}, true, {8, 0, 106}},
    {"seven high beats five high", {103, 102, 104, 105, 106, 107, 114}, true, {8, 0, 107}},
    {"straight flush below the top card", {103, 102, 104, 105, 106, 113, 208}, true, {8, 0, 106}},
    {"straight flush in seven hearts", {104, 103, 105, 106, 107, 109, 111}, true, {8, 0, 107}},
    {"only card1 of the suit", {113, 207, 114, 102, 105, 109, 308}, true, {5, 0, 114, 113}},
    {"only card2 of the suit", {413, 111, 114, 102, 105, 109, 308}, true, {5, 0, 114, 111}},
    {"both hole cards", {113, 109, 114, 102, 105, 207, 308}, true, {5, 0, 114, 113, 109}},
    {"card1 is the top card", {114, 113, 102, 105, 109, 207, 308}, true, {5, 0, 114, 113}},
    {"hole card is the lowest of five", {313, 102, 105, 109, 111, 113, 407}, true, {5, 0, 113}},
    {"card1 is the lowest of five", {105, 203, 109, 111, 113, 114, 407}, true, {5, 0, 114}},
    {"card1 is the lowest of the five best of six",
     {106, 203, 102, 109, 111, 113, 114},
     true,
     {5, 0, 114}},
    {"hole card below the five best", {410, 102, 105, 109, 111, 113, 114}, true, {5, 0, 114}},
    {"flush on the table alone", {214, 309, 102, 105, 109, 111, 113}, true, {5, 0, 113}},
};

TEST(FlushTest, FindsTheHighestStraightFlushOrTheFlushWithItsKickers) {
    for (const FlushCase& c : kCases) {
        Hand hand{};
        std::copy(c.cards.begin(), c.cards.end(), hand.begin() + kFirstCardSlot);
        sortHand(hand);
        const Hand sorted = hand;
        // The suit of the most cards, and its ranks.
        std::array<int, kSpades + 1> count{};
        for (const CardCode card : c.cards) ++count[static_cast<std::size_t>(suitOf(card))];
        const auto suit =
            static_cast<Suit>(std::max_element(count.begin(), count.end()) - count.begin());
        SuitRanks ranks = 0;
        for (const CardCode card : c.cards) {
            if (suitOf(card) == suit) ranks |= 1U << (rankOf(card) - kTwo);
        }
        EXPECT_EQ(detectFlush(hand, suit, ranks, c.cards[0], c.cards[1]), c.found) << c.name;
        EXPECT_TRUE(std::equal(c.slots.begin(), c.slots.end(), hand.begin())) << c.name;
        EXPECT_TRUE(std::equal(sorted.begin() + 7, sorted.end(), hand.begin() + 7)) << c.name;
    }
}

}  // namespace
}  // namespace holdem
