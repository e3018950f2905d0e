// Tests of the table that classifies hands without a flush by their ranks.
#include "eval/rank_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "eval/card_tables.h"
#include "eval/hand_key.h"
#include "eval/rank_groups.h"
#include "eval/straight.h"

namespace holdem {
namespace {

HandKey keyOf(const std::vector<CardCode>& codes) {
    HandKey key = kEmptyHandKey;
    for (CardCode code : codes) key += cardTables().keyShareOfCode[codeIndexOf(code)];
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

TEST(RankTableTest, AnySevenCodesGiveAClassInTheTable) {
    // The hash keeps the slot of any seven codes below its slots, and the table has them all.
    const RankTable& table = rankTable();
    EXPECT_EQ(table.classes.size(), table.hash.slots);
    const struct {
        const char* name;
        std::vector<CardCode> codes;
    } cases[] = {
        {"no cards", {0, 0, 0, 0, 0, 0, 0}},
        {"the ace of spades seven times", {414, 414, 414, 414, 414, 414, 414}},
        {"four aces and three kings", {114, 214, 314, 414, 113, 213, 313}},
    };
    for (const auto& c : cases) {
        const RankClass* found = &table.classOf(keyOf(c.codes));
        EXPECT_GE(found, table.classes.data()) << c.name;
        EXPECT_LT(found, table.classes.data() + table.classes.size()) << c.name;
    }
}

}  // namespace
}  // namespace holdem
