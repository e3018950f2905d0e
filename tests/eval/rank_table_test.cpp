// Tests of the table that classifies hands without a flush by their ranks.
#include "holdem/eval/rank_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "holdem/eval/rank_groups.h"
#include "holdem/eval/straight.h"

namespace holdem {
namespace {

HandKey keyOf(const std::vector<CardCode>& cards) {
    HandKey key = kEmptyHandKey;
    for (CardCode card : cards) key += kKeyOfCode[card];
    return key;
}

TEST(HandKeyTest, FiveCardsOfOneSuitMakeAFlush) {
    const struct {
        const char* name;
        std::vector<CardCode> cards;
        bool flush;
    } cases[] = {
        {"four of each of two suits", {102, 103, 104, 105, 402, 403, 404}, false},
        {"five hearts", {102, 103, 104, 105, 107, 202, 302}, true},
        {"five spades", {402, 403, 404, 405, 407, 102, 202}, true},
        {"seven clubs", {202, 203, 204, 205, 207, 209, 214}, true},
        {"four of each but spades", {114, 214, 314, 113, 213, 313, 112}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasFlush(keyOf(c.cards)), c.flush) << c.name;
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

TEST(RankTableTest, AnyKeyGivesAClassInTheTable) {
    const RankTable& table = rankTable();
    const struct {
        const char* name;
        HandKey key;
    } cases[] = {
        {"all bits clear", HandKey{0}},
        {"all bits set", ~HandKey{0}},
        {"one card nine times", kEmptyHandKey + kKeyOfCode[414] * 9},
        // Many high cards: the multisets with these high counts come last, so the low cards lead
        // past the end.
        {"nine cards, four aces and three kings",
         keyOf({114, 214, 314, 414, 113, 213, 313, 102, 103})},
    };
    for (const auto& c : cases) {
        const RankClass* found = &table.classOf(c.key);
        EXPECT_GE(found, table.classes.data()) << c.name;
        EXPECT_LT(found, table.classes.data() + table.classes.size()) << c.name;
    }
}

}  // namespace
}  // namespace holdem
