// The exact enumeration against the direct model where every board is still to come: the slow
// cases, labelled exhaustive.
#include <gtest/gtest.h>

#include "equity_cases.h"

namespace holdem {
namespace {

TEST(EquityExhaustiveTest, EveryBoardFromNothingAgreesWithTheModel) {
    const EquityCase cases[] = {
        {"aces against kings", {"AsAh", "KsKh"}, {}, {}},
        {"suited connectors against a pair, three ways", {"AsKd", "QhQc", "JcTc"}, {}, {}},
        {"dead cards", {"AhKh", "QsQd"}, {}, {"2s", "3s"}},
        {"a weighted range against a hand", {"AhAd:0.5,KsKc@25,AcKc", "QsQh"}, {}, {}},
    };
    for (const auto& c : cases) expectAgreesWithModel(c);
}

TEST(EquityExhaustiveTest, ARangeAgainstARangeFromTheFlopAgreesWithTheModel) {
    expectAgreesWithModel(
        {"pairs against suited aces", {"TT+", "A2s+,KQs"}, {"2h", "7h", "Tc"}, {}});
    expectAgreesWithModel({"weighted pairs against weighted suited aces",
                           {"0.3(TT-QQ),KK+", "A2s+:0.6,KQs"},
                           {"2h", "7h", "Tc"},
                           {}});
}

}  // namespace
}  // namespace holdem
