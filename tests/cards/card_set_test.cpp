// Tests of the set of cards: a bit of its own for every card, one bit for everything else.
#include "holdem/cards/card_set.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>

namespace holdem {
namespace {

TEST(CardSetTest, EveryCardHasABitOfItsOwnThatGivesItsSuitAndRank) {
    CardSet all = 0;
    for (const CardCode card : kAllCards) {
        const CardSet bit = cardBitOf(card);
        EXPECT_EQ(std::popcount(bit), 1) << card;
        EXPECT_EQ(all & bit, 0U) << card;
        EXPECT_NE(bit, kNotACard) << card;
        all |= bit;
        for (Suit suit = kHearts; suit <= kSpades; ++suit) {
            const SuitRanks expected = suit == suitOf(card) ? 1U << (rankOf(card) - kTwo) : 0U;
            EXPECT_EQ(suitRanksOf(bit, suit), expected) << card << ' ' << suit;
        }
    }
    EXPECT_EQ(cardCount(all), kDeckSize);
    EXPECT_FALSE(holdsNonCard(all));
}

TEST(CardSetTest, EveryOtherIntegerOfAnyTypeIsNotACard) {
    // Values past the table's end, negative ones and those beyond 32 bits must not land on a
    // card's bit: 614 and 2^32 + 114 would, if they were masked rather than clamped.
    for (std::int64_t code = -1'000; code < 10'000; ++code) {
        if (isValidCard(static_cast<CardCode>(code))) continue;
        EXPECT_EQ(cardBitOf(code), kNotACard) << code;
    }
    EXPECT_EQ(cardBitOf(INT32_MIN), kNotACard);
    EXPECT_EQ(cardBitOf(INT32_MAX), kNotACard);
    EXPECT_EQ(cardBitOf((std::int64_t{1} << 32) + 114), kNotACard);
    EXPECT_EQ(cardBitOf(std::uint64_t{UINT64_MAX}), kNotACard);
    EXPECT_EQ(cardBitOf(std::int8_t{-1}), kNotACard);
    EXPECT_EQ(cardBitOf(std::uint16_t{414}), cardBitOf(414));
    EXPECT_EQ(cardBitOf(std::int64_t{102}), cardBitOf(102));
}

TEST(CardSetTest, AddsCountsAndHoldsCards) {
    const struct {
        const char* name;
        std::initializer_list<std::int32_t> added;
        int count;
        bool nonCard;
        CardCode held;
        bool holds;
    } cases[] = {
        {"nothing", {}, 0, false, 102, false},
        {"one card", {114}, 1, false, 114, true},
        {"a card twice counts once", {114, 114}, 1, false, 114, true},
        {"another card of the suit", {114, 113}, 2, false, 112, false},
        {"a non-card is not counted", {114, 415}, 1, true, 114, true},
        {"a non-card is never held", {415}, 0, true, 415, false},
        {"every suit", {102, 202, 302, 402}, 4, false, 402, true},
    };
    for (const auto& c : cases) {
        CardSet cards = 0;
        for (const auto code : c.added) cards = withCard(cards, code);
        EXPECT_EQ(cardCount(cards), c.count) << c.name;
        EXPECT_EQ(holdsNonCard(cards), c.nonCard) << c.name;
        EXPECT_EQ(holdsCard(cards, c.held), c.holds) << c.name;
    }
}

TEST(CardSetTest, GivesTheRanksOfEachSuit) {
    CardSet cards = 0;
    for (const CardCode card : {102, 114, 210, 313, 314, 402}) cards = withCard(cards, card);
    EXPECT_EQ(suitRanksOf(cards, kHearts), 1U << 0 | 1U << 12);
    EXPECT_EQ(suitRanksOf(cards, kClubs), 1U << 8);
    EXPECT_EQ(suitRanksOf(cards, kDiamonds), 1U << 11 | 1U << 12);
    EXPECT_EQ(suitRanksOf(cards, kSpades), 1U << 0);
    EXPECT_EQ(suitRanksOf(withCard(0, 999), kSpades), 0U);
}

}  // namespace
}  // namespace holdem
