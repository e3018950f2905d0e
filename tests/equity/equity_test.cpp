// Tests of the equity calculator: exact counts against the direct model, sampling against the
// exact counts, the threads, the stop and the inputs it refuses.
#include "holdem/equity/equity.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

#include "equity_cases.h"

namespace holdem {
namespace {

TEST(EquityTest, ExactCountsAgreeWithTheModelOnEveryStreet) {
    const EquityCase cases[] = {
        {"heads-up at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}},
        {"heads-up at the turn", {"AhKh", "QsQd"}, {"2h", "7h", "Tc", "3s"}, {}},
        {"heads-up at the river", {"AhKh", "QsQd"}, {"2h", "7h", "Tc", "3s", "9h"}, {}},
        {"three ways at the flop", {"AsKd", "QhQc", "JcTc"}, {"9c", "8d", "2h"}, {}},
        {"six ways at the turn",
         {"AsAh", "KsKh", "QsQh", "JsJh", "TsTh", "9s9h"},
         {"2c", "5d", "7c", "Kd"},
         {}},
        {"dead cards at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {"3h", "Qh", "4c"}},
        {"a board that plays for everyone",
         {"2c3d", "4h2h", "3s4c"},
         {"As", "Ks", "Qs", "Js", "Ts"},
         {}},
        {"a split straight at the turn", {"AhKd", "AcKh"}, {"Qs", "Jd", "Tc", "2h"}, {}},
        {"a range against a range at the turn",
         {"QQ+,AKs", "TT+,AQs+"},
         {"2h", "7h", "Tc", "3s"},
         {}},
        {"a range against a hand at the turn", {"random", "AsKs"}, {"Qs", "Jd", "2c", "7h"}, {}},
        {"ranges that clash with a player's hand",
         {"AA,KK", "AhKs", "AK"},
         {"7c", "8d", "9h", "2s"},
         {}},
    };
    for (const auto& c : cases) expectAgreesWithModel(c);
}

TEST(EquityTest, AnyNumberOfThreadsGivesTheSameExactCounts) {
    const EquityCase c = {"", {"QQ+,AKs", "JJ-88", "AhKd"}, {"2h", "7h", "Tc"}, {}};
    expectAgreesWithModel(c, {1, 2, 7});
}

EquityResult sampled(const std::vector<std::vector<HoleCards>>& ranges,
                     const std::vector<CardCode>& board, unsigned threads, std::uint64_t seed,
                     std::uint64_t showdowns) {
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 0;
    options.maxShowdowns = showdowns;
    options.seed = seed;
    options.threads = threads;
    return calculateEquity(ranges, board, {}, options);
}

TEST(EquityTest, SamplingLandsWithinFourStandardErrorsOfTheExactEquity) {
    const EquityCase cases[] = {
        {"heads-up at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}},
        {"three ways from nothing", {"AsKd", "QhQc", "JcTc"}, {}, {}},
        {"ranges at the turn", {"QQ+,AKs", "22+,A2s+,KTo+"}, {"2h", "7h", "Tc", "3s"}, {}},
        {"a random hand against a pair at the flop", {"random", "8s8h"}, {"Qs", "Jd", "2c"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = rangesOf(c);
        const auto board = codesOf(c.board);
        EquityOptions exactly;
        exactly.method = EquityMethod::Exact;
        const EquityResult exact = calculateEquity(ranges, board, {}, exactly);
        const EquityResult estimate = sampled(ranges, board, 0, 7, 200'000);
        EXPECT_FALSE(estimate.exact);
        EXPECT_GE(estimate.showdowns, 200'000u);
        for (std::size_t p = 0; p < ranges.size(); ++p) {
            const double error = estimate.players[p].standardError;
            EXPECT_GT(error, 0.0);
            EXPECT_LT(error, 0.002);
            EXPECT_NEAR(estimate.players[p].equity, exact.players[p].equity, 4 * error) << p;
        }
    }
}

TEST(EquityTest, SamplingIsNotBiasedByCardsThatRangesShareOrByTheOrderOfPlayers) {
    // Of the five deals without a shared card, AhAs meets only JdTc and wins, and 5h2d meets
    // each of the four and loses: an equity of exactly 1/5. Drawing only the second player's hand
    // again after a clash would give AhAs half the deals (1/2); drawing only the first player's
    // again, with the order turned, 1/8.
    const std::vector<CardCode> board = codesOf({"Kc", "Qd", "8s", "4h", "3c"});
    const auto first = parseRange("AhAs,5h2d");
    const auto second = parseRange("AdAh,AsKs,AhJs,JdTc");
    const struct {
        const char* name;
        std::vector<std::vector<HoleCards>> ranges;
        std::size_t player;
    } orders[] = {{"as given", {first, second}, 0}, {"turned", {second, first}, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        EquityOptions exactly;
        exactly.method = EquityMethod::Exact;
        const EquityResult exact = calculateEquity(order.ranges, board, {}, exactly);
        EXPECT_DOUBLE_EQ(exact.players[order.player].equity, 0.2);
        const EquityResult estimate = sampled(order.ranges, board, 0, 11, 300'000);
        const PlayerEquity& player = estimate.players[order.player];
        EXPECT_NEAR(player.equity, 0.2, 4 * player.standardError);
    }
}

TEST(EquityTest, SamplingGivesTheSameNumbersForTheSameSeedWithAnyThreads) {
    const auto ranges = std::vector{parseRange("QQ+,AKs"), parseRange("22+,A2s+,KTo+")};
    const EquityResult one = sampled(ranges, {}, 1, 42, 200'000);
    for (unsigned threads : {2u, 7u}) {
        const EquityResult many = sampled(ranges, {}, threads, 42, 200'000);
        ASSERT_EQ(many.showdowns, one.showdowns) << threads;
        for (std::size_t p = 0; p < ranges.size(); ++p) {
            EXPECT_EQ(many.players[p].wins, one.players[p].wins) << threads;
            EXPECT_EQ(many.players[p].tieShares, one.players[p].tieShares) << threads;
            EXPECT_EQ(many.players[p].categories, one.players[p].categories) << threads;
            EXPECT_EQ(many.players[p].equity, one.players[p].equity) << threads;
        }
    }
    const EquityResult other = sampled(ranges, {}, 1, 43, 200'000);
    EXPECT_NE(other.players[0].wins, one.players[0].wins);
}

TEST(EquityTest, SamplingStopsOnceTheStandardErrorIsReached) {
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 1e-3;
    const EquityResult result = calculateEquity(ranges, {}, {}, options);
    for (const PlayerEquity& player : result.players) EXPECT_LE(player.standardError, 1e-3);
    // About 250,000 showdowns give 1e-3 for an equity near one half; many more would mean the
    // rule was not checked.
    EXPECT_LT(result.showdowns, 1'000'000u);
}

TEST(EquityTest, TheAutomaticChoiceCountsSmallCasesExactlyAndSamplesHugeOnes) {
    const auto small = std::vector{parseRange("AhKh"), parseRange("QsQd")};
    EXPECT_TRUE(calculateEquity(small, codesOf({"2h", "7h", "Tc"}), {}).exact);
    const std::vector<std::vector<HoleCards>> huge(6, parseRange("random"));
    EquityOptions options;
    options.targetStandardError = 1e-2;
    const EquityResult result = calculateEquity(huge, {}, {}, options);
    EXPECT_FALSE(result.exact);
    for (const PlayerEquity& player : result.players) EXPECT_NEAR(player.equity, 1.0 / 6, 0.05);
}

TEST(EquityTest, SamplingRangesThatNearlyAlwaysClashIsRefusedNotEndless) {
    // Ten players among twenty cards: a deal without a shared card is one in millions.
    const std::vector<std::vector<HoleCards>> ranges(10, parseRange("AA,KK,QQ,JJ,TT"));
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.threads = 2;
    try {
        calculateEquity(ranges, {}, {}, options);
        ADD_FAILURE() << "sampled";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("nearly every deal"), std::string::npos)
            << error.what();
    }
}

TEST(EquityTest, AnExactCountOfTooManyDealsIsRefusedAndNotBegun) {
    const std::vector<std::vector<HoleCards>> ranges(3, parseRange("random"));
    EquityOptions options;
    options.method = EquityMethod::Exact;
    EXPECT_THROW(calculateEquity(ranges, {}, {}, options), std::invalid_argument);
}

TEST(EquityTest, EachHandOfARangeHasItsOwnEquityOnRequest) {
    const auto ranges = std::vector{parseRange("AA,72o"), parseRange("KhKd")};
    const auto board = codesOf({"2h", "7h", "Tc", "3s"});
    EquityOptions options;
    options.method = EquityMethod::Exact;
    options.handEquities = true;
    const EquityResult result = calculateEquity(ranges, board, {}, options);
    const auto& hands = result.players[0].hands;
    ASSERT_EQ(hands.size(),
              parseRange("AA,72o").size() - 6);  // the 7h and the 2h leave six of 72o out
    std::uint64_t showdowns = 0;
    for (const HandEquity& hand : hands) {
        // A hand of the range counts as that hand alone would, against the same player.
        SCOPED_TRACE(textOfHoleCards(hand.cards));
        showdowns += hand.showdowns;
        const EquityResult alone = calculateEquity({{hand.cards}, ranges[1]}, board, {}, options);
        EXPECT_EQ(hand.showdowns, alone.showdowns);
        EXPECT_EQ(hand.wins, alone.players[0].wins);
        EXPECT_EQ(hand.tieShares, alone.players[0].tieShares);
        EXPECT_DOUBLE_EQ(hand.equity, alone.players[0].equity);
    }
    EXPECT_EQ(showdowns, result.showdowns);
    EXPECT_TRUE(result.players[1].hands.size() == 1);
}

TEST(EquityTest, AStopGivesAResultThatSaysSo) {
    const std::atomic<bool> stop{true};
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    for (EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
        EquityOptions options;
        options.method = method;
        options.stop = &stop;
        const EquityResult result = calculateEquity(ranges, {}, {}, options);
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(result.exact);
    }
}

TEST(EquityTest, AStopHalfWayKeepsOnlyWholeDealsOrBatches) {
    // Ranges of many deals, stopped from the progress callback after the first piece or batch.
    const auto ranges = std::vector{parseRange("QQ+"), parseRange("AKs,AQs")};
    const auto board = codesOf({"2h", "7h", "Tc"});
    EquityOptions exactly;
    exactly.method = EquityMethod::Exact;
    const EquityResult whole = calculateEquity(ranges, board, {}, exactly);
    for (EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
        std::atomic<bool> stop{false};
        EquityOptions options;
        options.method = method;
        options.targetStandardError = 0;
        options.threads = 2;
        options.stop = &stop;
        options.progress = [&](double) { stop = true; };
        const EquityResult result = calculateEquity(ranges, board, {}, options);
        EXPECT_TRUE(result.stopped);
        EXPECT_LE(result.showdowns, method == EquityMethod::Exact ? whole.showdowns : 1u << 30);
        for (const PlayerEquity& player : result.players) {
            // Nothing torn: no more won than was played.
            EXPECT_LE(player.wins, result.showdowns);
            EXPECT_LE(player.tieShares, result.showdowns * kPotShares);
            std::uint64_t categories = 0;
            for (std::uint64_t count : player.categories) categories += count;
            EXPECT_EQ(categories, result.showdowns);
        }
    }
}

TEST(EquityTest, ProgressRisesToTheWhole) {
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    EquityOptions options;
    options.method = EquityMethod::Exact;
    std::vector<double> seen;
    options.progress = [&](double done) { seen.push_back(done); };
    calculateEquity(ranges, codesOf({"2h"}), {}, options);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
}

TEST(EquityTest, BadInputIsRefusedWithWhatIsWrong) {
    const auto hand = [](const char* text) { return parseRange(text); };
    const struct {
        const char* name;
        std::vector<std::vector<HoleCards>> ranges;
        std::vector<CardCode> board;
        std::vector<CardCode> dead;
        const char* says;
    } cases[] = {
        {"one player", {hand("AA")}, {}, {}, "1 players"},
        {"eleven players", std::vector(11, hand("random")), {}, {}, "11 players"},
        {"six board cards",
         {hand("AA"), hand("KK")},
         {102, 103, 104, 105, 106, 107},
         {},
         "6 board"},
        {"a board code that is not a card",
         {hand("AA"), hand("KK")},
         {101},
         {},
         "101 is not a card"},
        {"a dead code that is not a card",
         {hand("AA"), hand("KK")},
         {},
         {415},
         "415 is not a card"},
        {"a hand code that is not a card", {{{114, 99}}, hand("KK")}, {}, {}, "player 1"},
        {"a hand of one card twice", {{{114, 114}}, hand("KK")}, {}, {}, "player 1"},
        {"a card on the board and dead",
         {hand("AA"), hand("KK")},
         {102},
         {102},
         "2h is given twice"},
        {"a card in two hands", {hand("AhKh"), hand("AhQh")}, {}, {}, "Ah is given twice"},
        {"a card in a hand and on the board",
         {hand("AhKh"), hand("QQ")},
         {114},
         {},
         "Ah is given twice"},
        {"an empty range", {{}, hand("KK")}, {}, {}, "player 1 has an empty range"},
        {"a hand twice in a range", {{{114, 113}, {113, 114}}, hand("QQ")}, {}, {}, "AhKh twice"},
        {"a range emptied by the dead cards",
         {hand("AhAs"), hand("AdAc,AdKd")},
         {},
         {cardOfText("Ad")},
         "player 2's range has no hand left"},
        {"ranges with no deal between them",
         {hand("AhAs,AhAd"), hand("AhAc,AsAd")},
         {},
         {},
         "no deal"},
        {"ten players in nineteen cards",
         std::vector(10, hand("AA,KK,QQ,JJ,TT")),
         {},
         {cardOfText("Ah")},
         "no deal"},
    };
    for (const auto& c : cases) {
        try {
            calculateEquity(c.ranges, c.board, c.dead);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace holdem
