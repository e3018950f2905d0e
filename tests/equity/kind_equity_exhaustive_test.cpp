// The exhaustive check of the kinds of starting hand by strength: every kind's figures in the
// table recomputed by the exact count.
#include <gtest/gtest.h>

#include "equity/kind_equity.h"

namespace holdem::equity {
namespace {

TEST(KindEquityExhaustiveTest, EveryKindOfTheTableIsWhatTheExactCountGives) {
    for (const KindEquity& kind : kindsByStrength()) {
        const KindEquity counted = kindEquityOf(kind.kind, 0);
        EXPECT_EQ(counted.shares, kind.shares) << kind.kind;
        EXPECT_EQ(counted.showdowns, kind.showdowns) << kind.kind;
    }
}

}  // namespace
}  // namespace holdem::equity
