// Tests of the hand built up one card at a time.
#include "holdem/eval/partial_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "five_card_reference.h"

namespace holdem {
namespace {

// The reference's value of the best five of some cards.
std::int32_t referenceValue(const std::vector<CardCode>& cards) {
    std::int32_t best = 0;
    const auto n = cards.size();
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        if (std::popcount(mask) != kBestHandCards) continue;
        std::array<reference::Code, 5> five{};
        int k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (mask >> i & 1) five[static_cast<std::size_t>(k++)] = cards[i];
        }
        best = std::max(best, reference::fiveCardValue(five));
    }
    return best;
}

// Random hands of `size` distinct cards from a fixed seed.
std::vector<std::vector<CardCode>> randomHands(std::size_t size, int count) {
    std::mt19937 random(20'261'229);
    std::vector<std::vector<CardCode>> hands;
    std::array<CardCode, kDeckSize> deck = kAllCards;
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

TEST(PartialHandTest, StrengthsOrderHandsAsTheReferenceDoesForEverySize) {
    for (std::size_t size = 5; size <= 7; ++size) {
        struct Judged {
            std::int32_t reference;
            std::uint32_t strength;
        };
        std::vector<Judged> judged;
        for (const auto& cards : randomHands(size, 20'000)) {
            PartialHand value;
            for (CardCode card : cards) value = withCard(value, card);
            EXPECT_EQ(value.size, static_cast<int>(size));
            judged.push_back({referenceValue(cards), handStrength(value)});
        }
        std::sort(judged.begin(), judged.end(),
                  [](const Judged& a, const Judged& b) { return a.reference < b.reference; });
        for (std::size_t i = 1; i < judged.size(); ++i) {
            const bool tie = judged[i - 1].reference == judged[i].reference;
            if (tie) {
                ASSERT_EQ(judged[i - 1].strength, judged[i].strength) << size << " cards";
            } else {
                ASSERT_LT(judged[i - 1].strength, judged[i].strength) << size << " cards";
            }
        }
    }
}

TEST(PartialHandTest, ABoardJoinedWithHoleCardsIsTheWholeHand) {
    for (const auto& cards : randomHands(7, 2'000)) {
        PartialHand board;
        for (std::size_t i = 2; i < 7; ++i) board = withCard(board, cards[i]);
        const PartialHand hole = withCard(withCard(PartialHand{}, cards[0]), cards[1]);
        const PartialHand whole = joined(board, hole);
        EXPECT_EQ(whole.size, 7);
        const std::array<CardCode, 7> array = {cards[0], cards[1], cards[2], cards[3],
                                               cards[4], cards[5], cards[6]};
        EXPECT_EQ(handStrength(whole), handStrength(array));
    }
}

TEST(PartialHandTest, TheRankStrengthIsThatOfTheSameRanksWithoutAFlush) {
    for (std::size_t size = 5; size <= 7; ++size) {
        int flushes = 0;
        for (auto cards : randomHands(size, 20'000)) {
            PartialHand value;
            for (CardCode card : cards) value = withCard(value, card);
            // The same ranks with suits in turn over the sorted ranks: no rank twice in a suit,
            // and at most two cards of a suit.
            std::sort(cards.begin(), cards.end(),
                      [](CardCode a, CardCode b) { return rankOf(a) < rankOf(b); });
            std::vector<CardCode> spread;
            for (std::size_t i = 0; i < cards.size(); ++i)
                spread.push_back(makeCard(kHearts + static_cast<Suit>(i % 4), rankOf(cards[i])));
            PartialHand unsuited;
            for (CardCode card : spread) unsuited = withCard(unsuited, card);
            flushes += handStrength(value) != handStrength(unsuited) ? 1 : 0;
            ASSERT_EQ(rankStrength(value), handStrength(unsuited)) << size << " cards";
        }
        EXPECT_GT(flushes, 0) << size << " cards: no flush among the hands";
    }
}

TEST(PartialHandTest, TheRankStrengthCountsRepeatedCardsByRank) {
    PartialHand value;
    for (CardCode card : {114, 114, 114, 114, 113, 102, 103}) value = withCard(value, card);
    const std::array<CardCode, 7> quads = {114, 214, 314, 414, 113, 102, 103};
    EXPECT_EQ(rankStrength(value), handStrength(quads));
}

TEST(PartialHandTest, OnlyFiveToSevenCardsHaveAStrength) {
    PartialHand value;
    const CardCode cards[] = {114, 113, 112, 111, 110, 209, 308, 407};
    for (int size = 1; size <= 8; ++size) {
        value = withCard(value, cards[size - 1]);
        if (size < 5 || size > 7) {
            EXPECT_EQ(handStrength(value), 0u) << size;
            EXPECT_EQ(rankStrength(value), 0u) << size;
        } else {
            EXPECT_EQ(handStrength(value), kStrongestHand) << size;
        }
    }
}

TEST(PartialHandTest, IntegersThatAreNotCardsReadInsideTheTables) {
    for (CardCode code : {0, -1, 101, 115, 512, 2'147'483'647, -2'147'483'647 - 1}) {
        PartialHand value;
        for (int i = 0; i < 7; ++i) value = withCard(value, code);
        EXPECT_LE(handStrength(value), kStrongestHand) << code;
    }
}

}  // namespace
}  // namespace holdem
