// Tests of the key of a hand, against the card rules it is made from.
#include "holdem/eval/detail/hand_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "eval/rank_multisets.h"

namespace holdem::detail {
namespace {

TEST(HandKeyTest, NumbersPastTheTableLandOnSomeEntry) {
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
        std::vector<CardCode> cards;
        bool flush;
        Suit suit;  // of the flush, when there is one
    } cases[] = {
        {"four of each of two suits", {102, 103, 104, 105, 402, 403, 404}, false, 0},
        {"five hearts", {102, 103, 104, 105, 107, 202, 302}, true, kHearts},
        {"five clubs", {202, 203, 204, 205, 207, 102, 302}, true, kClubs},
        {"six diamonds", {302, 303, 304, 305, 307, 314, 102}, true, kDiamonds},
        {"seven spades", {402, 403, 404, 405, 407, 409, 414}, true, kSpades},
        {"four of each but spades", {114, 214, 314, 113, 213, 313, 112}, false, 0},
        {"five spades of five cards", {402, 403, 404, 405, 407}, true, kSpades},
    };
    for (const auto& c : cases) {
        HandKey key = kEmptyHandKey;
        for (const CardCode card : c.cards) key += keyShareOf(card);
        EXPECT_EQ(hasFlush(key), c.flush) << c.name;
        if (c.flush) {
            EXPECT_EQ(flushSuitOf(key), c.suit) << c.name;
        }
    }
}

TEST(HandKeyTest, EveryMultisetOfSevenRanksHasARankSumOfItsOwn) {
    std::vector<std::uint32_t> sums;
    std::uint32_t greatest = 0;
    forEachRankMultiset(kCardsPerHand, [&](const RankMultiset& multiset) {
        std::uint32_t sum = 0;
        for (int i = 0; i < multiset.cards; ++i)
            sum += kRankWeights[static_cast<std::size_t>(multiset.ascending[i] - kTwo)];
        sums.push_back(sum);
        greatest = std::max(greatest, sum);
    });
    EXPECT_EQ(sums.size(), 49'205U);
    std::sort(sums.begin(), sums.end());
    EXPECT_EQ(std::adjacent_find(sums.begin(), sums.end()), sums.end());
    // Seven of the heaviest rank stay below the 2^24 that the key leaves the rank sum.
    EXPECT_LT(std::uint64_t{kRankWeights.back()} * kCardsPerHand, std::uint64_t{1} << 24);
    EXPECT_TRUE(std::is_sorted(kRankWeights.begin(), kRankWeights.end()));
}

}  // namespace
}  // namespace holdem::detail
