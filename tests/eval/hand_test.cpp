// Tests of sorting the hand array.
#include "holdem/eval/hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace holdem {
namespace {

TEST(SortHandTest, SortsEveryOrderOfSevenCards) {
    std::array<std::int32_t, 7> cards = {102, 114, 203, 309, 310, 402, 414};
    const Hand sorted = {0, 0, 0, 0, 0, 0, 0, 102, 114, 203, 309, 310, 402, 414};
    int orders = 0;
    do {
        Hand hand{};
        std::copy(cards.begin(), cards.end(), hand.begin() + 7);
        sortHand(hand);
        ASSERT_EQ(hand, sorted) << "order " << orders;
        ++orders;
    } while (std::next_permutation(cards.begin(), cards.end()));
    EXPECT_EQ(orders, 5040);
}

TEST(SortHandTest, SortsAllFourteenSlotsWhateverTheyHold) {
    const struct {
        const char* name;
        Hand hand;
        Hand sorted;
    } cases[] = {
        {"equal ranks",
         {0, 0, 0, 0, 0, 0, 0, 9, 2, 9, 14, 2, 9, 9},
         {0, 0, 0, 0, 0, 0, 0, 2, 2, 9, 9, 9, 9, 14}},
        {"repeated card",
         {0, 0, 0, 0, 0, 0, 0, 414, 102, 414, 203, 309, 310, 402},
         {0, 0, 0, 0, 0, 0, 0, 102, 203, 309, 310, 402, 414, 414}},
        {"values in the front slots",
         {5, 0, 0, 0, 0, 0, 1, 414, 102, 305, 210, 111, 407, 303},
         {0, 0, 0, 0, 0, 1, 5, 102, 111, 210, 303, 305, 407, 414}},
        {"not card codes",
         {0, 0, 0, 0, 0, 0, 0, 101, -7, 2'000'000'000, 515, 199, 0, 102},
         {-7, 0, 0, 0, 0, 0, 0, 0, 0, 101, 102, 199, 515, 2'000'000'000}},
    };
    for (const auto& c : cases) {
        Hand hand = c.hand;
        sortHand(hand);
        EXPECT_EQ(hand, c.sorted) << c.name;
    }
}

}  // namespace
}  // namespace holdem
