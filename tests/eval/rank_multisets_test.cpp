// Tests of the enumeration of multisets of ranks.
#include "eval/rank_multisets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace holdem {
namespace {

TEST(RankMultisetsTest, EachMultisetComesOnceAscendingWithItsRankSum) {
    // The number of multisets of n ranks, at most four of a rank.
    const struct {
        int cards;
        std::size_t multisets;
    } cases[] = {{0, 1}, {1, 13}, {5, 6'175}, {6, 18'395}, {7, 49'205}};
    for (const auto& c : cases) {
        std::set<std::vector<Rank>> seen;
        forEachRankMultiset(c.cards, [&](const RankMultiset& multiset) {
            ASSERT_EQ(multiset.cards, c.cards);
            const std::vector<Rank> ranks(multiset.ascending.begin(),
                                          multiset.ascending.begin() + multiset.cards);
            std::uint32_t rankSum = 0;
            for (const Rank rank : ranks) {
                EXPECT_TRUE(rank >= kTwo && rank <= kAce) << rank;
                EXPECT_LE(std::count(ranks.begin(), ranks.end(), rank), kSuits) << rank;
                rankSum += detail::kRankWeights[static_cast<std::size_t>(rank - kTwo)];
            }
            EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
            EXPECT_EQ(multiset.rankSum, rankSum);
            EXPECT_TRUE(seen.insert(ranks).second);
        });
        EXPECT_EQ(seen.size(), c.multisets) << c.cards;
    }
}

}  // namespace
}  // namespace holdem
