// Tests of the kinds of starting hand by strength: the table holds every kind once in the order
// of its figures, and a sample of its figures is recomputed by the exact count.
#include "equity/kind_equity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace holdem::equity {
namespace {

// The showdowns of one hand against a random one before the flop: 1,225 hands, C(48, 5) boards.
constexpr std::uint64_t kShowdowns = 1'225ULL * 1'712'304ULL;

TEST(KindEquityTest, TheTableHoldsEveryKindOnceStrongestFirst) {
    const auto& table = kindsByStrength();
    std::set<std::string> kinds;
    for (const KindEquity& kind : everyKind()) kinds.insert(kind.kind);
    ASSERT_EQ(kinds.size(), kKinds);
    std::set<std::string> listed;
    for (std::size_t i = 0; i < table.size(); ++i) {
        listed.insert(table[i].kind);
        EXPECT_EQ(table[i].showdowns, kShowdowns) << table[i].kind;
        if (i > 0) {
            EXPECT_TRUE(stronger(table[i - 1], table[i])) << table[i].kind;
        }
    }
    EXPECT_EQ(listed, kinds);
    EXPECT_EQ(table.front().kind, "AA");
    EXPECT_EQ(table.back().kind, "32o");
}

TEST(KindEquityTest, StrongerComparesEquitiesExactly) {
    // Products beyond 64 bits, and equities that differ in the last unit of a double.
    const KindEquity a{"a", 4'503'768'126'480, kShowdowns};
    const KindEquity b{"b", 4'503'768'126'479, kShowdowns};
    EXPECT_TRUE(stronger(a, b));
    EXPECT_FALSE(stronger(b, a));
    EXPECT_FALSE(stronger(a, a));
    const KindEquity half{"half", 1, 2};
    const KindEquity moreThanHalf{"more", (std::uint64_t{1} << 62) + 1, std::uint64_t{1} << 63};
    EXPECT_TRUE(stronger(moreThanHalf, half));
    EXPECT_FALSE(stronger(half, moreThanHalf));
}

TEST(KindEquityTest, ASampleOfTheTableIsWhatTheExactCountGives) {
    const auto& table = kindsByStrength();
    for (const std::size_t place : {std::size_t{0}, std::size_t{7}, std::size_t{84}, kKinds - 1}) {
        const KindEquity counted = kindEquityOf(table[place].kind, 0);
        EXPECT_EQ(counted.shares, table[place].shares) << table[place].kind;
        EXPECT_EQ(counted.showdowns, table[place].showdowns) << table[place].kind;
    }
}

}  // namespace
}  // namespace holdem::equity
