// Tests of the table that classifies hands without a flush by their ranks.
#include "eval/rank_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "eval/hand_key.h"
#include "eval/rank_groups.h"
#include "eval/straight.h"

namespace holdem {
namespace {

HandKey keyOf(const std::vector<CardCode>& cards) {
    HandKey key = kEmptyHandKey;
    for (CardCode card : cards) key += keyShareOf(card);
    return key;
}

// Calls visit with each multiset of seven ranks, ascending, at most four of a rank.
template <typename Visit>
void forEachMultiset(std::vector<Rank>& ranks, Rank from, Visit visit) {
    if (ranks.size() == 7) {
        visit(ranks);
        return;
    }
    for (Rank rank = from; rank <= kAce; ++rank) {
        const auto held = std::count(ranks.begin(), ranks.end(), rank);
        if (held == 4) continue;
        ranks.push_back(rank);
        forEachMultiset(ranks, rank, visit);
        ranks.pop_back();
    }
}

TEST(RankTableTest, EveryMultisetOfSevenRanksHasItsOwnClass) {
    const RankTable& table = rankTable();
    std::set<const RankClass*> classes;
    std::vector<Rank> ranks;
    int multisets = 0;
    forEachMultiset(ranks, kTwo, [&](const std::vector<Rank>& seven) {
        ++multisets;
        // The suits go round, so that no five are of one suit.
        std::vector<CardCode> cards;
        for (std::size_t i = 0; i < seven.size(); ++i) {
            cards.push_back(makeCard(static_cast<Suit>(i % 4) + kHearts, seven[i]));
        }
        const RankClass& found = table.classOf(keyOf(cards));
        classes.insert(&found);
        // What the sections make of the seven ranks.
        Hand expected{};
        std::copy(seven.begin(), seven.end(), expected.begin() + kFirstCardSlot);
        if (!detectStraight(expected)) classifyRankGroups(expected);
        Hand got{};
        found.copyTo(got);
        EXPECT_EQ(got, expected);
    });
    EXPECT_EQ(multisets, 49'205);
    EXPECT_EQ(classes.size(), 49'205u);
}

TEST(RankTableTest, TheLastMultisetIsFourEightsAndThreeNines) {
    const RankTable& table = rankTable();
    const HandKey key = keyOf({108, 208, 308, 408, 109, 209, 309});
    EXPECT_EQ(&table.classOf(key), &table.classes[kRankMultisets - 1]);
}

TEST(RankTableTest, AnyKeyGivesAClassInTheTable) {
    const RankTable& table = rankTable();
    const struct {
        const char* name;
        HandKey key;
    } cases[] = {
        {"all bits clear", HandKey{0}},
        {"all bits set", ~HandKey{0}},
        {"one card nine times", kEmptyHandKey + keyShareOf(414) * 9},
        {"nine cards, four aces and three kings",
         keyOf({114, 214, 314, 414, 113, 213, 313, 102, 103})},
        // The multisets of high ranks are numbered from four eights and three nines last, and
        // those of low ranks from four twos and three threes last: together the largest number.
        {"the last high and the last low multisets of seven",
         keyOf({108, 208, 308, 408, 109, 209, 309, 102, 202, 302, 402, 103, 203, 303})},
    };
    for (const auto& c : cases) {
        const RankClass* found = &table.classOf(c.key);
        EXPECT_GE(found, table.classes.data()) << c.name;
        EXPECT_LT(found, table.classes.data() + table.classes.size()) << c.name;
    }
}

}  // namespace
}  // namespace holdem
