// Tests of the straight section on sorted ranks.
#include "eval/straight.h"

#include <gtest/gtest.h>

#include <array>

#include "holdem/cards/card.h"

namespace holdem {
namespace {

// Puts seven ascending ranks into a zeroed hand, runs detectStraight on it and compares both its
// answer and the whole hand with what the row expects. A straight shows in the return value, the
// category slot and slot 2.
TEST(StraightTest, ReportsTheHighestStraight) {
    const struct {
        const char* name;
        std::array<std::int32_t, 7> ranks;
        Rank top;  // 0 for no straight
    } cases[] = {
        {"two to eight", {2, 3, 4, 5, 6, 7, 8}, 8},
        {"four to ten", {4, 5, 6, 7, 8, 9, 10}, 10},
        {"ten to ace", {2, 3, 10, 11, 12, 13, 14}, 14},
        {"ace low is five high", {2, 3, 4, 5, 9, 13, 14}, 5},
        {"a six makes it six high", {2, 3, 4, 5, 6, 9, 14}, 6},
        {"a six and seven make it seven high", {2, 3, 4, 5, 6, 7, 14}, 7},
        {"pairs inside the straight", {5, 6, 7, 7, 8, 8, 9}, 9},
        {"three aces and ace low", {2, 3, 4, 5, 14, 14, 14}, 5},
        {"gap at six", {2, 3, 4, 5, 7, 8, 9}, 0},
        {"no wrap from king over ace", {2, 3, 7, 9, 12, 13, 14}, 0},
        {"four in a row only", {2, 2, 3, 4, 5, 10, 13}, 0},
    };
    for (const auto& c : cases) {
        Hand hand{};
        std::copy(c.ranks.begin(), c.ranks.end(), hand.begin() + kFirstCardSlot);
        // Copied before the call, so the comparison below also shows that detectStraight changes
        // no other slot, and nothing at all when it finds no straight.
        Hand expected = hand;
        if (c.top != 0) {
            expected[kCategorySlot] = Straight;
            expected[2] = c.top;
        }
        EXPECT_EQ(detectStraight(hand), c.top != 0) << c.name;
        EXPECT_EQ(hand, expected) << c.name;
    }
}

}  // namespace
}  // namespace holdem
