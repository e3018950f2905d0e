// Tests of the equity after each next card: card by card the same counts as the equity of the
// board with that card added, on any number of threads, and the boards it refuses.
#include "holdem/equity/next_card.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "equity_cases.h"
#include "holdem/cards/card_set.h"

namespace holdem {
namespace {

TEST(NextCardTest, EachCardHasTheCountsOfTheBoardWithItAdded) {
    const EquityCase cases[] = {
        {"a flush draw at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}},
        {"three players at the turn", {"AsKd", "QhQc", "JcTc"}, {"9c", "8d", "2h", "3s"}, {}},
        {"ranges with dead cards at the flop", {"QQ+,AKs", "TT+,AQs+"}, {"2h", "7h", "Tc"}, {"3h"}},
        {"a range that holds some of the cards", {"random", "AsKs"}, {"Qs", "Jd", "2c", "7h"}, {}},
    };
    for (const EquityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = rangesOf(c);
        const auto board = codesOf(c.board);
        const auto dead = codesOf(c.dead);
        const std::vector<NextCardEquity> next = nextCardEquity(ranges, board, dead, 1);
        // Every card that is not known comes, unless a player's one hand holds it.
        CardSet known = 0;
        for (const CardCode card : board) known = withCard(known, card);
        for (const CardCode card : dead) known = withCard(known, card);
        for (const auto& range : ranges) {
            if (range.size() == 1) known = withCard(withCard(known, range[0][0]), range[0][1]);
        }
        std::vector<CardCode> expected;
        for (const CardCode card : kAllCards) {
            if (!holdsCard(known, card)) expected.push_back(card);
        }
        ASSERT_EQ(next.size(), expected.size());
        for (std::size_t i = 0; i < next.size(); ++i) {
            ASSERT_EQ(next[i].card, expected[i]);
            std::vector<CardCode> withIt = board;
            withIt.push_back(next[i].card);
            EquityOptions exact;
            exact.method = EquityMethod::Exact;
            const EquityResult direct = calculateEquity(ranges, withIt, dead, exact);
            const EquityResult& got = next[i].result;
            EXPECT_TRUE(got.exact);
            EXPECT_EQ(got.showdowns, direct.showdowns) << next[i].card;
            for (std::size_t p = 0; p < ranges.size(); ++p) {
                EXPECT_EQ(got.players[p].wins, direct.players[p].wins) << next[i].card;
                EXPECT_EQ(got.players[p].tieShares, direct.players[p].tieShares) << next[i].card;
                EXPECT_EQ(got.players[p].categories, direct.players[p].categories) << next[i].card;
                EXPECT_EQ(got.players[p].equity, direct.players[p].equity) << next[i].card;
            }
        }
    }
}

TEST(NextCardTest, AnyNumberOfThreadsGivesTheSameCounts) {
    const auto ranges = std::vector{parseRange("QQ+,AKs"), parseRange("JJ-88"), parseRange("AhKd")};
    const auto board = codesOf({"2h", "7h", "Tc"});
    const std::vector<NextCardEquity> one = nextCardEquity(ranges, board, {}, 1);
    for (const unsigned threads : {2U, 7U, 0U}) {
        const std::vector<NextCardEquity> many = nextCardEquity(ranges, board, {}, threads);
        ASSERT_EQ(many.size(), one.size()) << threads;
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(many[i].card, one[i].card);
            EXPECT_EQ(many[i].result.showdowns, one[i].result.showdowns);
            for (std::size_t p = 0; p < ranges.size(); ++p)
                EXPECT_EQ(many[i].result.players[p].wins, one[i].result.players[p].wins);
        }
    }
}

TEST(NextCardTest, BoardsOfOtherSizesAndBadInputAreRefused) {
    const auto ranges = std::vector{parseRange("AhKh"), parseRange("QsQd")};
    for (const auto& board :
         {codesOf({}), codesOf({"2h", "7h"}), codesOf({"2h", "7h", "Tc", "3s", "9d"})})
        EXPECT_THROW(nextCardEquity(ranges, board, {}), std::invalid_argument) << board.size();
    EXPECT_THROW(nextCardEquity({parseRange("AhKh")}, codesOf({"2h", "7h", "Tc"}), {}),
                 std::invalid_argument);
    EXPECT_THROW(nextCardEquity(ranges, codesOf({"Ah", "7h", "Tc"}), {}), std::invalid_argument);
    EXPECT_THROW(nextCardEquity({parseRange("random"), parseRange("random"), parseRange("random")},
                                codesOf({"2h", "7h", "Tc"}), {}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace holdem
