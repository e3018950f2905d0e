// Tests of the evaluator's tables by card code, against the card rules they are made from.
#include "eval/card_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>

namespace holdem {
namespace {

TEST(CardTablesTest, EveryNumberHasABitAndAKeyShareExactlyWhenItIsACard) {
    const CardTables& tables = cardTables();
    std::uint64_t allBits = 0;
    for (CardCode code = 0; code < static_cast<CardCode>(kCodeTableSize); ++code) {
        const auto index = static_cast<std::size_t>(code);
        const std::uint64_t bit = tables.bitOfCode[index];
        EXPECT_EQ(bit != 0, isValidCard(code)) << code;
        EXPECT_EQ(tables.keyShareOfCode[index] != 0, isValidCard(code)) << code;
        if (bit == 0) continue;
        EXPECT_EQ(std::popcount(bit), 1) << code;
        EXPECT_EQ(std::countr_zero(bit), cardBitNumberOf(code)) << code;
        EXPECT_EQ(allBits & bit, 0U) << code;
        allBits |= bit;
    }
    EXPECT_EQ(std::popcount(allBits), kDeckSize);
}

TEST(CardTablesTest, NumbersPastTheTableLandOnSomeEntry) {
    // A number past 511 is masked into the table: it lands on an entry, never outside, and its
    // entry is not what makes it a card or not (614 lands on the two of hearts).
    const struct {
        const char* name;
        CardCode code;
        CardCode entry;
    } cases[] = {
        {"614, 102 past the table", 614, 102},
        {"1126, two tables past 102", 1126, 102},
        {"-1", -1, 511},
        {"the smallest int", INT32_MIN, 0},
        {"the largest int", INT32_MAX, 511},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codeIndexOf(c.code), static_cast<std::size_t>(c.entry)) << c.name;
        EXPECT_FALSE(isValidCard(c.code)) << c.name;
    }
}

TEST(HandKeyTest, CountsTheSuitsAndFindsTheFlushSuit) {
    const struct {
        const char* name;
        std::array<CardCode, kCardsPerHand> cards;
        bool flush;
        Suit suit;  // of the flush, when there is one
    } cases[] = {
        {"four of each of two suits", {102, 103, 104, 105, 402, 403, 404}, false, 0},
        {"five hearts", {102, 103, 104, 105, 107, 202, 302}, true, kHearts},
        {"five clubs", {202, 203, 204, 205, 207, 102, 302}, true, kClubs},
        {"six diamonds", {302, 303, 304, 305, 307, 314, 102}, true, kDiamonds},
        {"seven spades", {402, 403, 404, 405, 407, 409, 414}, true, kSpades},
        {"four of each but spades", {114, 214, 314, 113, 213, 313, 112}, false, 0},
    };
    for (const auto& c : cases) {
        const HandKey key = handKeyOf<kCardsPerHand>(c.cards, cardTables().keyShareOfCode);
        EXPECT_EQ(hasFlush(key), c.flush) << c.name;
        if (c.flush) {
            EXPECT_EQ(flushSuitOf(key), c.suit) << c.name;
        }
    }
}

}  // namespace
}  // namespace holdem
