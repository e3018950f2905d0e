// Tests of the rank-group section on sorted ranks.
#include "eval/rank_groups.h"

#include <gtest/gtest.h>

#include <array>

namespace holdem {
namespace {

// Lays seven ascending ranks into the card slots of a zeroed hand, runs classifyRankGroups on it
// in place and compares both halves of the result. Slots 0 to 6 must hold the category, the ranks
// of the groups and the kickers, and slots 7 to 13 must still hold the ranks as given.
TEST(RankGroupsTest, ClassifiesByTheBestGroupsAndKickers) {
    const struct {
        const char* name;
        std::array<std::int32_t, 7> ranks;
        // Entries a row leaves out are zero, so {7, 14, 13} also demands zeros in slots 3 to 6. A
        // high card has no group: slot 1 is 0 and its five kickers start at slot 2.
        std::array<std::int32_t, 7> slots;  // slots 0 to 6 afterwards
    } cases[] = {
        {"four with three kings beside", {9, 9, 9, 9, 13, 13, 13}, {7, 9, 13}},
        {"four aces, king kicker", {2, 13, 13, 14, 14, 14, 14}, {7, 14, 13}},
        {"two threes make a full house", {2, 12, 12, 12, 13, 13, 13}, {6, 13, 12}},
        {"higher of two pairs with a three", {4, 4, 9, 9, 9, 13, 13}, {6, 9, 13}},
        {"full house sevens over threes", {2, 3, 3, 7, 7, 7, 10}, {6, 7, 3}},
        {"three fives", {2, 5, 5, 5, 9, 13, 14}, {3, 5, 14, 13}},
        {"three queens on top", {2, 3, 6, 8, 12, 12, 12}, {3, 12, 8, 6}},
        {"three pairs, kicker from the third", {11, 12, 12, 13, 13, 14, 14}, {2, 14, 13, 12}},
        {"three low pairs, ace kicker", {2, 2, 3, 3, 4, 4, 14}, {2, 4, 3, 14}},
        {"two pair nines and twos", {2, 2, 8, 9, 9, 12, 14}, {2, 9, 2, 14}},
        {"pair of sevens", {2, 5, 7, 7, 9, 11, 13}, {1, 7, 13, 11, 9}},
        {"pair of aces", {2, 3, 5, 9, 11, 14, 14}, {1, 14, 11, 9, 5}},
        {"high card", {2, 4, 6, 8, 10, 12, 14}, {0, 0, 14, 12, 10, 8, 6}},
    };
    for (const auto& c : cases) {
        Hand hand{};
        std::copy(c.ranks.begin(), c.ranks.end(), hand.begin() + kFirstCardSlot);
        classifyRankGroups(hand);
        EXPECT_TRUE(std::equal(c.slots.begin(), c.slots.end(), hand.begin())) << c.name;
        EXPECT_TRUE(std::equal(c.ranks.begin(), c.ranks.end(), hand.begin() + 7)) << c.name;
    }
}

}  // namespace
}  // namespace holdem
