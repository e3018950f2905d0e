// Tests of evaluating a hand: the listing, and what the card slots hold afterwards.
#include "holdem/eval/evaluate.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace holdem {
namespace {

struct Evaluated {
    Hand hand;
    std::string listing;
};

// The first two cards are the hole cards. All seven go into the card slots in the order given,
// with the front slots at zero; evaluateHand then changes the hand in place while its listing
// collects in the string stream.
Evaluated evaluate(const std::array<CardCode, 7>& cards) {
    Evaluated result{};
    std::copy(cards.begin(), cards.end(), result.hand.begin() + kFirstCardSlot);
    std::ostringstream out;
    evaluateHand(result.hand, cards[0], cards[1], out);
    result.listing = out.str();
    return result;
}

// The order is by code, so the suit decides before the rank: 414 is entered first but printed
// last, and 303 comes after 210.
TEST(EvaluateHandTest, ListsTheCardsByCodeBeforeClassifying) {
    const struct {
        const char* name;
        std::array<CardCode, 7> cards;
        const char* listing;
    } cases[] = {
        {"suits in order, aces last",
         {414, 102, 305, 210, 111, 407, 303},
         "2 Hearts  J Hearts  10 Clubs  3 Diamonds  5 Diamonds  7 Spades  A Spades  \n\n"},
        {"seven of one suit by rank",
         {214, 213, 205, 202, 209, 203, 210},
         "2 Clubs  3 Clubs  5 Clubs  9 Clubs  10 Clubs  K Clubs  A Clubs  \n\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(evaluate(c.cards).listing, c.listing) << c.name;
}

TEST(EvaluateHandTest, CardSlotsEndAsRanksUnlessFlush) {
    const struct {
        const char* name;
        std::array<CardCode, 7> cards;
        // Without a flush each code is reduced to its rank and the ranks stand in ascending order:
        // 102, 111, 210, 303, 305, 407, 414 become 2, 3, 5, 7, 10, 11, 14. A flush or straight
        // flush keeps the sorted codes.
        std::array<std::int32_t, 7> slots;  // slots 7 to 13 afterwards
    } cases[] = {
        {"high card", {414, 102, 305, 210, 111, 407, 303}, {2, 3, 5, 7, 10, 11, 14}},
        {"pair", {214, 309, 114, 207, 411, 303, 112}, {3, 7, 9, 11, 12, 14, 14}},
        {"straight", {210, 109, 311, 412, 113, 103, 402}, {2, 3, 9, 10, 11, 12, 13}},
        {"flush", {111, 102, 105, 109, 113, 407, 414}, {102, 105, 109, 111, 113, 407, 414}},
        {"straight flush",
         {409, 408, 407, 406, 405, 103, 202},
         {103, 202, 405, 406, 407, 408, 409}},
    };
    for (const auto& c : cases) {
        const Hand hand = evaluate(c.cards).hand;
        // Compares the card slots only; slots 0 to 6 are not looked at here.
        EXPECT_TRUE(std::equal(c.slots.begin(), c.slots.end(), hand.begin() + 7)) << c.name;
    }
}

TEST(EvaluateHandTest, AnyIntegersAreListedAndGetSomeClass) {
    // Each row once crashed a build or tripped a sanitizer: a number that is no card read outside
    // a table or shifted by a negative amount. Now each gets some category and its listing.
    const struct {
        const char* name;
        std::array<CardCode, 7> cards;
        const char* listing;
    } cases[] = {
        {"the smallest int among hearts",
         {INT32_MIN, 103, 104, 105, 106, 107, 108},
         "Error Error  3 Hearts  4 Hearts  5 Hearts  6 Hearts  7 Hearts  8 Hearts  \n\n"},
        {"a number past the tables with five hearts",
         {102, 103, 104, 105, 106, 107, 614},
         "2 Hearts  3 Hearts  4 Hearts  5 Hearts  6 Hearts  7 Hearts  A Error  \n\n"},
        {"zeros with five hearts",
         {0, 0, 102, 103, 104, 105, 106},
         "Error Error  Error Error  2 Hearts  3 Hearts  4 Hearts  5 Hearts  6 Hearts  \n\n"},
        {"one heart five times",
         {102, 102, 102, 102, 102, 203, 304},
         "2 Hearts  2 Hearts  2 Hearts  2 Hearts  2 Hearts  3 Clubs  4 Diamonds  \n\n"},
        {"the largest int", {INT32_MAX, -1, 511, 512, 0, 99, 415}, nullptr},
    };
    for (const auto& c : cases) {
        const Evaluated evaluated = evaluate(c.cards);
        EXPECT_GE(evaluated.hand[kCategorySlot], HighCard) << c.name;
        EXPECT_LE(evaluated.hand[kCategorySlot], StraightFlush) << c.name;
        if (c.listing != nullptr) {
            EXPECT_EQ(evaluated.listing, c.listing) << c.name;
        }
    }
}

}  // namespace
}  // namespace holdem
