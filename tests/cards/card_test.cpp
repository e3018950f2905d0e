// Tests of the card code: validity, suit and rank, and their names.
#include "holdem/cards/card.h"

#include <gtest/gtest.h>

namespace holdem {
namespace {

// A code is the suit times 100 plus the rank, with suits 1 to 4 and ranks 2 to 14; the samples
// include the lowest code, 102, and the highest, 414.
TEST(CardTest, ValidCodesAreTheFourSuitsFromTwoToAce) {
    for (CardCode code : {102, 109, 114, 202, 210, 313, 402, 414}) {
        EXPECT_TRUE(isValidCard(code)) << code;
    }
}

TEST(CardTest, InvalidCodesAreRejected) {
    // Each code breaks the suit bound, the rank bound or both: 115 is suit 1 with rank 15, 514 is
    // suit 5 with a valid rank. The most negative value is written as a subtraction because
    // 2'147'483'648 does not fit a 32-bit int.
    const struct {
        const char* name;
        CardCode code;
    } cases[] = {
        {"ace typed as rank 1", 101},
        {"rank 0", 100},
        {"rank 15", 115},
        {"rank 99", 199},
        {"spades rank 1", 401},
        {"spades rank 15", 415},
        {"suit 5", 500},
        {"suit 5 ace", 514},
        {"zero", 0},
        {"below every suit", 99},
        {"minus one", -1},
        {"negative two", -102},
        {"suit 0 rank 14", 14},
        {"large", 2'147'483'647},
        {"most negative", -2'147'483'647 - 1},
    };
    for (const auto& c : cases) EXPECT_FALSE(isValidCard(c.code)) << c.name;
}

TEST(CardTest, ExactlyFiftyTwoCodesAreValid) {
    int valid = 0;
    // Four suits of thirteen ranks give 52; the range runs well past both ends of the codes, so
    // that a code wrongly accepted there would raise the count.
    for (CardCode code = -1000; code <= 10'000; ++code) valid += isValidCard(code) ? 1 : 0;
    EXPECT_EQ(valid, 52);
}

TEST(CardTest, SuitAndRankComeFromDivisionByHundred) {
    EXPECT_EQ(suitOf(214), 2);
    EXPECT_EQ(rankOf(214), 14);
    // Division truncates toward zero and the remainder takes the sign of the code, so -102 gives
    // -1 and -2. Neither function reports that the code is no card.
    EXPECT_EQ(suitOf(-102), -1);
    EXPECT_EQ(rankOf(-102), -2);
    EXPECT_EQ(makeCard(kSpades, kAce), 414);
}

TEST(CardTest, TheNamedConstantsAreTheCodesSuitsAndRanks) {
    const struct {
        const char* name;
        Suit suit;
        const char* suitName;
        // Written out as numbers, so that a changed constant shows up: kDiamonds gives 3 * 100 + 2
        // = 302.
        CardCode twoOfSuit;
        CardCode aceOfSuit;
    } cases[] = {
        {"kHearts", kHearts, "Hearts", 102, 114},
        {"kClubs", kClubs, "Clubs", 202, 214},
        {"kDiamonds", kDiamonds, "Diamonds", 302, 314},
        {"kSpades", kSpades, "Spades", 402, 414},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suitName(c.suit), c.suitName) << c.name;
        EXPECT_EQ(makeCard(c.suit, kTwo), c.twoOfSuit) << c.name;
        EXPECT_EQ(makeCard(c.suit, kAce), c.aceOfSuit) << c.name;
    }
    EXPECT_EQ(rankName(kTwo), "2");
    EXPECT_EQ(rankName(kAce), "A");
    EXPECT_EQ(kSuitFactor, 100);
    EXPECT_EQ(kDeckSize, 52);
    EXPECT_EQ(kAllCards.front(), 102);
    EXPECT_EQ(kAllCards.back(), 414);
}

TEST(CardTest, SuitNamesAndErrorOutsideTheTable) {
    const struct {
        Suit suit;
        const char* name;
    } cases[] = {{1, "Hearts"}, {2, "Clubs"}, {3, "Diamonds"}, {4, "Spades"},
                 {0, "Error"},  {5, "Error"}, {-1, "Error"}};
    for (const auto& c : cases) {
        EXPECT_EQ(suitName(c.suit), c.name) << c.suit;
        // Both forms must give the same text, also for the suits just outside 1 to 4.
        EXPECT_EQ(suitNameView(c.suit), c.name) << c.suit;
    }
}

TEST(CardTest, RankNamesAndErrorOutsideTheTable) {
    // Rank 1 is an error because the ace is 14 only, and -14 shows that the sign is not dropped
    // before the lookup.
    const struct {
        Rank rank;
        const char* name;
    } cases[] = {{2, "2"},  {9, "9"},     {10, "10"},   {11, "J"},     {12, "Q"},     {13, "K"},
                 {14, "A"}, {0, "Error"}, {1, "Error"}, {15, "Error"}, {-14, "Error"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rankName(c.rank), c.name) << c.rank;
        EXPECT_EQ(rankNameView(c.rank), c.name) << c.rank;
    }
}

TEST(CardTest, ACardIsNamedByItsRankOfItsSuit) {
    const struct {
        CardCode code;
        const char* name;
    } cases[] = {{114, "A of Hearts"},  {202, "2 of Clubs"},      {310, "10 of Diamonds"},
                 {411, "J of Spades"},  {115, "Error of Hearts"}, {514, "A of Error"},
                 {-1, "Error of Error"}};
    for (const auto& c : cases) EXPECT_EQ(cardName(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace holdem
