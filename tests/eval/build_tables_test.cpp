// Tests of the tables' making: the tables linked into the library are those the rules make, and
// every look-up of any integers stays inside them.
#include "eval/build_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "holdem/eval/detail/tables.h"

namespace holdem::detail {
namespace {

TEST(BuildTablesTest, TheLinkedTablesAreThoseTheRulesMake) {
    const std::unique_ptr<Tables> built = buildTables();
    EXPECT_EQ(built->keyShareOfCode, kTables.keyShareOfCode);
    EXPECT_EQ(built->firstCellOfRow, kTables.firstCellOfRow);
    EXPECT_EQ(built->strengthOfCell5, kTables.strengthOfCell5);
    EXPECT_EQ(built->strengthOfCell6, kTables.strengthOfCell6);
    EXPECT_EQ(built->strengthOfCell7, kTables.strengthOfCell7);
    EXPECT_EQ(built->strengthOfSuitRanks, kTables.strengthOfSuitRanks);
    EXPECT_EQ(built->slotsOfCell, kTables.slotsOfCell);
    EXPECT_EQ(built->categoryOfStrength, kTables.categoryOfStrength);
}

TEST(BuildTablesTest, EveryNumberHasAKeyShareExactlyWhenItIsACard) {
    for (CardCode code = 0; code < static_cast<CardCode>(kCodeTableSize); ++code) {
        const auto entry = static_cast<std::size_t>(code);
        EXPECT_EQ(kTables.keyShareOfCode[entry] != 0, isValidCard(code)) << code;
    }
}

template <std::size_t Cards>
void expectEveryRowsGreatestSumInside() {
    // The cell of a sum grows with it within a row, so the greatest sum of each row that as many
    // cards or other codes can make shows that every such sum has a cell.
    const std::uint32_t most = kRankWeights.back() * static_cast<std::uint32_t>(Cards);
    for (std::uint32_t row = 0; row < kCellRows; ++row) {
        const std::uint32_t greatest = most - (most - row) % kCellRows;
        ASSERT_LT(cellOf<Cards>(kTables, greatest), kCellsOfSize[Cards - kBestHandCards])
            << Cards << ' ' << row;
    }
}

TEST(BuildTablesTest, TheGreatestRankSumOfAnyCodesInEachRowHasACell) {
    expectEveryRowsGreatestSumInside<5>();
    expectEveryRowsGreatestSumInside<6>();
    expectEveryRowsGreatestSumInside<7>();
}

TEST(BuildTablesTest, ClassesOfRanksAreWhatTheSectionsMake) {
    // Each row: seven ranks, and the slots 0 to 6 that the straight or rank-group section gives.
    const struct {
        const char* name;
        std::array<Rank, 7> ranks;
        std::array<std::int32_t, 7> slots;
    } cases[] = {
        {"high card", {3, 5, 7, 9, 11, 12, 14}, {0, 0, 14, 12, 11, 9, 7}},
        {"ace-low straight", {2, 3, 4, 5, 9, 11, 14}, {4, 0, 5, 0, 0, 0, 0}},
        {"three pairs", {5, 5, 9, 9, 12, 12, 14}, {2, 12, 9, 14, 0, 0, 0}},
        {"two threes", {8, 8, 8, 9, 9, 9, 2}, {6, 9, 8, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        RankMultiset multiset;
        std::array<Rank, 7> ascending = c.ranks;
        std::sort(ascending.begin(), ascending.end());
        for (const Rank rank : ascending) multiset.ascending[multiset.cards++] = rank;
        const Hand hand = slotsOfRanks(multiset);
        EXPECT_TRUE(std::equal(c.slots.begin(), c.slots.end(), hand.begin())) << c.name;
        EXPECT_TRUE(std::equal(ascending.begin(), ascending.end(), hand.begin() + 7)) << c.name;
    }
}

}  // namespace
}  // namespace holdem::detail
