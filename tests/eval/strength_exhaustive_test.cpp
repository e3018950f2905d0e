// Every one of the 133,784,560 seven-card hands: the strength orders them as the best of their 21
// five-card hands does by the tests' own plain five-card rule, ties included.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "every_hand.h"
#include "five_card_reference.h"
#include "holdem/eval/strength.h"

namespace {

using holdem::CardCode;

// Judge values stay below 9 << 20: the category in bits 20 and up, five ranks of four bits below.
constexpr std::size_t kJudgeValues = std::size_t{9} << 20;
constexpr std::uint32_t kStrongest = 4'824;

struct Tally {
    std::int64_t outOfScale = 0;  // strengths not in 1 to kStrongest
    std::int64_t tiesBroken = 0;  // hands the judge ties but the strength does not
};

TEST(HandStrengthExhaustiveTest, EveryHandIsOrderedAsTheJudgeOrdersIt) {
    const reference::FiveCardTable judge;
    // For each judge value, the strength of the first hand seen with it.
    const auto strengthOfValue = std::make_unique<std::atomic<std::uint32_t>[]>(kJudgeValues);
    const auto tallies =
        reference::forEveryHand<Tally>([&](const std::array<int, 7>& cards, Tally& tally) {
            // The codes in an order that changes from hand to hand: the strength takes any order.
            const int turn = (cards[0] + cards[3] + cards[6]) % 7;
            std::array<CardCode, 7> codes{};
            for (int i = 0; i < 7; ++i) codes[i] = reference::codeOf(cards[(i + turn) % 7]);
            const std::uint32_t strength = holdem::handStrength(codes);
            if (strength == 0 || strength > kStrongest) {
                ++tally.outOfScale;
                return;
            }
            auto& seen = strengthOfValue[static_cast<std::size_t>(judge.bestOfSeven(cards))];
            std::uint32_t expected = 0;
            if (!seen.compare_exchange_strong(expected, strength, std::memory_order_relaxed) &&
                expected != strength) {
                ++tally.tiesBroken;
            }
        });
    Tally total;
    for (const Tally& tally : tallies) {
        total.outOfScale += tally.outOfScale;
        total.tiesBroken += tally.tiesBroken;
    }
    EXPECT_EQ(total.outOfScale, 0);
    EXPECT_EQ(total.tiesBroken, 0);

    // Hands the judge orders are ordered the same way: the strengths rise with the judge's values.
    std::uint32_t previous = 0;
    std::int64_t distinct = 0;
    std::int64_t outOfOrder = 0;
    for (std::size_t value = 0; value < kJudgeValues; ++value) {
        const std::uint32_t strength = strengthOfValue[value].load(std::memory_order_relaxed);
        if (strength == 0) continue;
        ++distinct;
        if (strength <= previous) ++outOfOrder;
        previous = strength;
    }
    EXPECT_EQ(outOfOrder, 0);
    // The published number of classes of seven-card hands that tie.
    EXPECT_EQ(distinct, 4'824);
    EXPECT_EQ(previous, kStrongest);
}

}  // namespace
