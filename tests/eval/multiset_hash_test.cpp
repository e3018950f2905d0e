// Tests of the perfect hash of multisets of ranks.
#include "eval/multiset_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "eval/rank_multisets.h"

namespace holdem::detail {
namespace {

TEST(MultisetHashTest, EveryMultisetOfEachSizeHasACellOfItsOwn) {
    const struct {
        int cards;
        std::size_t multisets;
    } cases[] = {{5, 6'175}, {6, 18'395}, {7, 49'205}};
    for (const auto& c : cases) {
        const holdem::MultisetHash hash(c.cards);
        EXPECT_EQ(hash.cells, kCellsOfSize[static_cast<std::size_t>(c.cards - kBestHandCards)]);
        std::vector<bool> used(hash.cells);
        std::size_t multisets = 0;
        std::size_t collisions = 0;
        forEachRankMultiset(c.cards, [&](const RankMultiset& multiset) {
            ++multisets;
            const std::size_t cell = hash.cellOf(multiset.rankSum);
            ASSERT_LT(cell, hash.cells) << c.cards;
            if (used[cell]) ++collisions;
            used[cell] = true;
        });
        EXPECT_EQ(multisets, c.multisets) << c.cards;
        EXPECT_EQ(collisions, 0U) << c.cards;
        // Placed tightly: at most 2 cells in 100 left over, besides the room for other codes.
        const std::size_t room =
            (kRankWeights.back() * static_cast<std::uint32_t>(c.cards) >> kCellRowBits) + 1;
        EXPECT_LE(hash.cells, c.multisets + c.multisets / 50 + room) << c.cards;
    }
}

}  // namespace
}  // namespace holdem::detail
