// Tests of sorting the hand array.
#include "holdem/eval/hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace holdem {
namespace {

TEST(SortHandTest, SortsEveryOrderOfSevenCards) {
    // The cards must be distinct and start in ascending order: next_permutation then goes through
    // all 7! = 5040 orders and returns false once it is back at the first.
    std::array<std::int32_t, 7> cards = {102, 114, 203, 309, 310, 402, 414};
    const Hand sorted = {0, 0, 0, 0, 0, 0, 0, 102, 114, 203, 309, 310, 402, 414};
    int orders = 0;
    do {
        Hand hand{};
        std::copy(cards.begin(), cards.end(), hand.begin() + 7);
        sortHand(hand);
        // An ASSERT, so that the first wrong order ends the test instead of thousands being
        // reported.
        ASSERT_EQ(hand, sorted) << "order " << orders;
        ++orders;
    } while (std::next_permutation(cards.begin(), cards.end()));
    EXPECT_EQ(orders, 5040);
}

// The rule is a plain ascending sort of the whole array, front slots included: a -1 among the
// cards ends in slot 0, the seven zeros move to slots 1 to 7 and the other six cards fill slots 8
// to 13.
TEST(SortHandTest, SortsAllFourteenSlotsWhateverTheyHold) {
    struct Case {
        // Owns its text, because the names of the cases added below are built at run time.
        std::string name;
        Hand hand;
    };
    std::vector<Case> cases = {
        {"values in the first and last front slots",
         {5, 0, 0, 0, 0, 0, 1, 414, 102, 305, 210, 111, 407, 303}},
        {"101, the lowest code that is no card, among cards",
         {0, 0, 0, 0, 0, 0, 0, 107, 106, 105, 104, 103, 102, 101}},
        {"zero among cards", {0, 0, 0, 0, 0, 0, 0, 414, 0, 305, 210, 111, 407, 303}},
        {"minus one among cards", {0, 0, 0, 0, 0, 0, 0, 414, 102, -1, 210, 111, 407, 303}},
        {"the lowest int among cards",
         {0, 0, 0, 0, 0, 0, 0, 414, 102, 305, INT32_MIN, 111, 407, 303}},
        {"511 among cards", {0, 0, 0, 0, 0, 0, 0, 414, 102, 305, 210, 511, 407, 303}},
        {"512 among cards", {0, 0, 0, 0, 0, 0, 0, 414, 102, 305, 210, 111, 512, 303}},
        {"4096 among cards", {0, 0, 0, 0, 0, 0, 0, 414, 102, 305, 210, 111, 407, 4096}},
        {"the highest int among cards",
         {0, 0, 0, 0, 0, 0, 0, INT32_MAX, 102, 305, 210, 111, 407, 303}},
        {"no card at all", {0, 0, 0, 0, 0, 0, 0, 101, -7, 2'000'000'000, 515, 199, 0, 102}},
        {"a card twice", {0, 0, 0, 0, 0, 0, 0, 414, 102, 414, 203, 309, 310, 402}},
        {"one card seven times", {0, 0, 0, 0, 0, 0, 0, 305, 305, 305, 305, 305, 305, 305}},
        {"ranks, not codes", {0, 0, 0, 0, 0, 0, 0, 9, 2, 9, 14, 2, 9, 9}},
    };
    // Puts one nonzero value in each front slot in turn, so that a sort which takes any of them
    // for zero fails: a 1 in slot 2 has to end in slot 6, behind the six zeros.
    for (std::size_t slot = 0; slot < kFirstCardSlot; ++slot) {
        for (const std::int32_t value : {1, 7}) {
            Hand hand = {0, 0, 0, 0, 0, 0, 0, 414, 102, 305, 210, 111, 407, 303};
            hand[slot] = value;
            cases.push_back(
                {std::to_string(value) + " in front slot " + std::to_string(slot), hand});
        }
    }
    for (const auto& c : cases) {
        Hand expected = c.hand;
        std::sort(expected.begin(), expected.end());
        Hand hand = c.hand;
        sortHand(hand);
        EXPECT_EQ(hand, expected) << c.name;
    }
}

TEST(SortHandTest, SortsRandomSlotsAsTheStandardSortDoes) {
    // Values drawn from ranges narrow enough to repeat and wide enough to span every int, so that
    // both halves, their overlap and the merge are met in every arrangement.
    const struct {
        const char* name;
        std::int32_t low;
        std::int32_t high;
    } cases[] = {
        {"two values", 0, 1},
        {"small numbers", -3, 3},
        {"codes", 0, 511},
        {"every int", INT32_MIN, INT32_MAX},
    };
    std::mt19937 generator(20261225);
    for (const auto& c : cases) {
        std::uniform_int_distribution<std::int32_t> pick(c.low, c.high);
        for (int round = 0; round < 20'000; ++round) {
            Hand hand{};
            for (std::int32_t& slot : hand) slot = pick(generator);
            Hand expected = hand;
            std::sort(expected.begin(), expected.end());
            sortHand(hand);
            ASSERT_EQ(hand, expected) << c.name << ", round " << round;
        }
    }
}

TEST(SlotLayoutTest, EachCategoryNamesItsGroupsOrTopCardThenItsKickers) {
    // From the rules of the game, not from the layout: a pair, three or four of a kind names the
    // hand by its rank in slot 1, with the pair of a full house or the lower pair in slot 2; any
    // other category by its top card in slot 2. The kickers are the cards of the best five
    // outside the groups, highest first, in the slots after those; a flush keeps only the hole
    // cards among its three middle cards, at most two.
    const struct {
        const char* name;
        HandCategory category;
        bool namedByGroup;
        bool secondGroup;
        int kickers;
    } cases[] = {
        {"high card: top card, four kickers", HighCard, false, false, 4},
        {"one pair: three kickers", OnePair, true, false, 3},
        {"two pair: one kicker", TwoPair, true, true, 1},
        {"three of a kind: two kickers", ThreeOfAKind, true, false, 2},
        {"straight: its top card alone", Straight, false, false, 0},
        {"flush: top card, two hole cards", Flush, false, false, 2},
        {"full house: no kicker", FullHouse, true, true, 0},
        {"four of a kind: one kicker", FourOfAKind, true, false, 1},
        {"straight flush: its top card alone", StraightFlush, false, false, 0},
    };
    ASSERT_EQ(std::size(cases), kSlotLayout.size());
    for (const auto& c : cases) {
        const int named = c.namedByGroup ? 1 : 2;
        const int second = c.secondGroup ? 2 : 0;
        const int firstKicker = c.kickers == 0 ? 0 : std::max(named, second) + 1;
        const int lastKicker = c.kickers == 0 ? 0 : firstKicker + c.kickers - 1;
        const SlotLayout& layout = slotLayoutOf(c.category);
        EXPECT_EQ(layout.named, named) << c.name;
        EXPECT_EQ(layout.second, second) << c.name;
        EXPECT_EQ(layout.firstKicker, firstKicker) << c.name;
        EXPECT_EQ(layout.lastKicker, lastKicker) << c.name;
    }
}

}  // namespace
}  // namespace holdem
