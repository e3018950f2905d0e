// Tests of the perfect hash of multisets of ranks.
#include "eval/multiset_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "eval/rank_multisets.h"

namespace holdem {
namespace {

TEST(MultisetHashTest, EveryMultisetOfEachSizeHasASlotOfItsOwn) {
    const struct {
        int cards;
        std::size_t multisets;
    } cases[] = {{5, 6'175}, {6, 18'395}, {7, 49'205}};
    for (const auto& c : cases) {
        const MultisetHash hash(c.cards);
        std::vector<bool> used(hash.slots);
        std::size_t multisets = 0;
        std::size_t collisions = 0;
        forEachRankMultiset(c.cards, [&](const RankMultiset& multiset) {
            ++multisets;
            const std::size_t slot = hash.slotOf(multiset.rankSum);
            ASSERT_LT(slot, hash.slots) << c.cards;
            if (used[slot]) ++collisions;
            used[slot] = true;
        });
        EXPECT_EQ(multisets, c.multisets) << c.cards;
        EXPECT_EQ(collisions, 0U) << c.cards;
        // Placed tightly: at most 2 slots in 100 left over, besides the room for other codes.
        const std::size_t room = (kRankWeights.back() * kCardsPerHand >> kHashRowBits) + 1;
        EXPECT_LE(hash.slots, c.multisets + c.multisets / 50 + room) << c.cards;
    }
}

TEST(MultisetHashTest, TheGreatestRankSumOfSevenCodesInEachRowHasASlot) {
    // The slot of a sum grows with it within a row, so the greatest sum of each row that seven
    // cards or other codes can make shows that every such sum has a slot.
    const std::uint32_t most = kRankWeights.back() * kCardsPerHand;
    for (const int cards : {5, 6, 7}) {
        const MultisetHash hash(cards);
        for (std::uint32_t row = 0; row < kHashRows; ++row) {
            const std::uint32_t greatest = most - (most - row) % kHashRows;
            ASSERT_LT(hash.slotOf(greatest), hash.slots) << cards << ' ' << row;
        }
    }
}

}  // namespace
}  // namespace holdem
