// Tests of the equity calculator: exact counts against the direct model, sampling against the
// exact counts, the threads, the stop and the inputs it refuses.
#include "holdem/equity/equity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "child_process.h"
#include "equity/sampling.h"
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

TEST(EquityTest, WeightedExactCountsAgreeWithTheModel) {
    const EquityCase cases[] = {
        {"weighted against weighted at the flop",
         {"QQ+:0.5,AKs,AQs@25", "TT+,0.3(AQs+,KQs)"},
         {"2h", "7h", "Tc"},
         {}},
        {"weighted against weighted at the turn",
         {"QQ+:0.5,AKs,AQs@25", "TT+,0.3(AQs+,KQs)"},
         {"2h", "7h", "Tc", "3s"},
         {}},
        {"weighted against weighted at the river",
         {"0.5(22-99),TT+,A2s+:0.75", "AK:0.1,QQ+"},
         {"2h", "7h", "Tc", "3s", "9h"},
         {}},
        {"a weighted range against a hand at the turn",
         {"22+:0.2,0.9(A2+,KQ)", "AsKs"},
         {"Qs", "Jd", "2c", "7h"},
         {}},
        {"three weighted ranges at the turn",
         {"AA:0.3,KK", "QQ:0.6,JJ,AKs@10", "T9s:0.5,98s"},
         {"Ts", "8d", "2c", "5h"},
         {}},
        {"dead cards",
         {"QQ+:0.5,AKs", "TT+,0.3(AQs+,KQs)"},
         {"2h", "7h", "Tc"},
         {"Qh", "As", "3c"}},
        {"weights that clash with the board",
         {"AhKh:0.1,AsKs:0.9,QQ@40", "KK:0.5,AA,Th9h:0.01"},
         {"Kh", "7h", "Tc", "9h"},
         {}},
        {"weights of 0 left out", {"AA:0,KK:0.5,QQ", "JJ+:0,TT"}, {"2h", "7h", "3c"}, {}},
    };
    for (const auto& c : cases) expectAgreesWithModel(c, {1, 7});
}

TEST(EquityTest, AWeightedExactCountIsTheSameToTheBitOnAnyThreads) {
    const auto ranges =
        weightedRangesOf({"", {"QQ+:0.3,AKs,AQs@25,K2+:0.01", "TT+,0.7(AQs+,KQs)"}, {}, {}});
    const auto board = codesOf({"2h", "7h", "Tc", "3s"});
    EquityOptions options;
    options.method = EquityMethod::Exact;
    options.handEquities = true;
    options.threads = 1;
    const EquityResult one = calculateEquity(ranges, board, {}, options);
    for (unsigned threads : {2U, 7U}) {
        options.threads = threads;
        const EquityResult many = calculateEquity(ranges, board, {}, options);
        EXPECT_EQ(many.weightedShowdowns, one.weightedShowdowns) << threads;
        for (std::size_t p = 0; p < ranges.size(); ++p) {
            const PlayerEquity& a = one.players[p];
            const PlayerEquity& b = many.players[p];
            EXPECT_EQ(b.equity, a.equity) << threads;
            EXPECT_EQ(b.weightedWins, a.weightedWins) << threads;
            EXPECT_EQ(b.weightedTieShares, a.weightedTieShares) << threads;
            EXPECT_EQ(b.weightedCategories, a.weightedCategories) << threads;
            ASSERT_EQ(b.hands.size(), a.hands.size());
            for (std::size_t h = 0; h < a.hands.size(); ++h)
                EXPECT_EQ(b.hands[h].equity, a.hands[h].equity) << threads << " " << h;
        }
    }
}

TEST(EquityTest, RangesOfOneWeightEachGiveTheUnweightedResult) {
    // Exact and sampled, the figures are those of the same ranges without weights, to the bit.
    const auto board = codesOf({"2h", "7h", "Tc"});
    const auto unweighted = weightedRangesOf({"", {"QQ+,AKs", "TT+,AQs+"}, {}, {}});
    const auto weighted = weightedRangesOf({"", {"QQ+:0.3,AKs:0.3", "0.5(TT+,AQs+)"}, {}, {}});
    for (const EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
        EquityOptions options;
        options.method = method;
        options.targetStandardError = 0;
        options.maxShowdowns = 100'000;
        options.handEquities = true;
        const EquityResult plain = calculateEquity(unweighted, board, {}, options);
        const EquityResult same = calculateEquity(weighted, board, {}, options);
        EXPECT_EQ(same.showdowns, plain.showdowns);
        EXPECT_EQ(same.weightedShowdowns, static_cast<double>(plain.showdowns));
        for (std::size_t p = 0; p < plain.players.size(); ++p) {
            EXPECT_EQ(same.players[p].equity, plain.players[p].equity) << p;
            EXPECT_EQ(same.players[p].wins, plain.players[p].wins) << p;
            EXPECT_EQ(same.players[p].weightedWins, static_cast<double>(plain.players[p].wins));
            EXPECT_EQ(same.players[p].standardError, plain.players[p].standardError) << p;
            for (std::size_t h = 0; h < plain.players[p].hands.size(); ++h) {
                EXPECT_EQ(same.players[p].hands[h].equity, plain.players[p].hands[h].equity);
                EXPECT_EQ(same.players[p].hands[h].weight, weighted[p][h].weight);
            }
        }
    }
}

TEST(EquityTest, WeightsOutsideZeroToOneAreRefused) {
    const HoleCards aces{114, 214};
    const HoleCards kings{113, 213};
    for (const double weight : {-0.5, 1.5, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(calculateEquity({{{aces, 1}, {kings, weight}}, {{{313, 413}, 1}}}, {}, {}),
                     std::invalid_argument)
            << weight;
    }
    try {
        calculateEquity({{{aces, 0}}, {{kings, 1}}}, {}, {});
        ADD_FAILURE() << "a range of weight 0 counted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("weight 0"), std::string::npos) << error.what();
    }
}

#if defined(__linux__)
// The threads of the process.
std::size_t threadsOfProcess() {
    std::size_t threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++threads;
    return threads;
}

TEST(EquityTest, AnExactCountStartsOnlyTheThreadsItsWorkPaysFor) {
    // The most threads the process holds while the count reports progress, with four asked for.
    const struct {
        EquityCase c;
        bool startsThreads;
    } cases[] = {
        {{"heads-up at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}}, false},
        {{"six ways at the turn",
          {"AsAh", "KsKh", "QsQh", "JsJh", "TsTh", "9s9h"},
          {"2c", "5d", "7c", "Kd"},
          {}},
         false},
        {{"ranges at the turn", {"QQ+,AKs", "TT+,AQs+"}, {"2h", "7h", "Tc", "3s"}, {}}, false},
        {{"two hands before the flop", {"AsAh", "KsKh"}, {}, {}}, true},
    };
    for (const auto& row : cases) {
        const std::size_t before = threadsOfProcess();
        std::size_t most = 0;
        EquityOptions options;
        options.method = EquityMethod::Exact;
        options.threads = 4;
        options.progress = [&most](double) { most = std::max(most, threadsOfProcess()); };
        calculateEquity(rangesOf(row.c), codesOf(row.c.board), codesOf(row.c.dead), options);
        EXPECT_EQ(most > before, row.startsThreads) << row.c.name << ": " << most << " threads";
    }
}
#endif

template <typename Ranges>
EquityResult counted(const Ranges& ranges, const std::vector<CardCode>& board) {
    EquityOptions options;
    options.method = EquityMethod::Exact;
    return calculateEquity(ranges, board, {}, options);
}

template <typename Ranges>
EquityResult sampled(const Ranges& ranges, const std::vector<CardCode>& board, unsigned threads,
                     std::uint64_t seed, std::uint64_t showdowns) {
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
        {"weighted ranges at the turn",
         {"QQ+:0.5,AKs,AQs@25", "TT+,0.3(AQs+,KQs)"},
         {"2h", "7h", "Tc", "3s"},
         {}},
        {"a weighted range against a hand from nothing", {"0.1(22-99),TT+,AK:0.6", "AsKd"}, {}, {}},
        {"a random hand of few weighted kinds at the flop",
         {"0.01(T2+,92+,82+,72+,62+,52+,42+,32),0.5(JJ-99)", "AA,KK:0.2"},
         {"Qs", "Jd", "2c"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = weightedRangesOf(c);
        const auto board = codesOf(c.board);
        const EquityResult exact = counted(ranges, board);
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

TEST(EquityTest, SampledEquitiesOverManySeedsAreUnbiasedAndAsSpreadAsTheirErrorsSay) {
    // Over 200 seeds of one batch each, the z-scores of the first player's estimate against the
    // exact equity have a mean within four of its standard errors (4 / sqrt(200)) of 0 and a
    // variance within four of its standard errors (about 4 * sqrt(2 / 199)) of 1.
    const EquityCase cases[] = {
        {"heads-up at the flop", {"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}},
        {"weighted ranges at the turn",
         {"QQ+:0.5,AKs,AQs@25", "TT+,0.3(AQs+,KQs)"},
         {"2h", "7h", "Tc", "3s"},
         {}},
        {"a range against a fixed hand and a random one at the flop",
         {"JJ+,AQs+:0.5", "AsKd", "random"},
         {"Qs", "Jd", "2c"},
         {}},
    };
    constexpr int kSeeds = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = weightedRangesOf(c);
        const auto board = codesOf(c.board);
        const double exact = counted(ranges, board).players[0].equity;
        double sum = 0;
        double sumOfSquares = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            const PlayerEquity first =
                sampled(ranges, board, 0, static_cast<std::uint64_t>(seed), 1).players[0];
            const double z = (first.equity - exact) / first.standardError;
            sum += z;
            sumOfSquares += z * z;
        }
        const double mean = sum / kSeeds;
        const double variance = (sumOfSquares - kSeeds * mean * mean) / (kSeeds - 1);
        EXPECT_NEAR(mean, 0, 4 / std::sqrt(kSeeds));
        EXPECT_NEAR(variance, 1, 4 * std::sqrt(2.0 / (kSeeds - 1)));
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
    for (const auto& texts : {std::vector{"QQ+,AKs", "22+,A2s+,KTo+"},
                              std::vector{"QQ+:0.5,AKs", "0.25(22+),A2s+,KTo+@75"}}) {
        SCOPED_TRACE(texts[0]);
        const auto ranges = weightedRangesOf({"", texts, {}, {}});
        const EquityResult one = sampled(ranges, {}, 1, 42, 200'000);
        for (unsigned threads : {2U, 7U}) {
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
}

TEST(EquityTest, SamplingGivesTheSameNumbersWithHandEquitiesOrWithout) {
    // Each hand's counts are kept only when asked for; the draws and the players' figures are
    // the same either way, and the hands' counts add up to them.
    const auto ranges =
        std::vector{parseRange("QQ+,AKs"), parseRange("AsKd"), parseRange("random")};
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 0;
    options.maxShowdowns = 100'000;
    options.seed = 9;
    options.threads = 2;
    const EquityResult without = calculateEquity(ranges, std::vector<CardCode>{}, {}, options);
    options.handEquities = true;
    const EquityResult with = calculateEquity(ranges, std::vector<CardCode>{}, {}, options);
    ASSERT_EQ(with.showdowns, without.showdowns);
    for (std::size_t p = 0; p < ranges.size(); ++p) {
        EXPECT_EQ(with.players[p].wins, without.players[p].wins) << p;
        EXPECT_EQ(with.players[p].tieShares, without.players[p].tieShares) << p;
        EXPECT_EQ(with.players[p].categories, without.players[p].categories) << p;
        EXPECT_TRUE(without.players[p].hands.empty()) << p;
        std::uint64_t showdowns = 0;
        std::uint64_t wins = 0;
        for (const HandEquity& hand : with.players[p].hands) {
            showdowns += hand.showdowns;
            wins += hand.wins;
        }
        EXPECT_EQ(showdowns, with.showdowns) << p;
        EXPECT_EQ(wins, with.players[p].wins) << p;
    }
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

TEST(EquityTest, HandEquitiesListTheHandsThatAFixedHandLeaves) {
    // A range's hands that share a card with another player's one hand are never dealt, and are
    // not listed; every hand listed meets some showdown.
    const struct {
        const char* name;
        const char* range;
        std::size_t listed;
    } cases[] = {
        // TT+ less the pairs of the ace and king of hearts and of the ten on the board.
        {"pairs against AhKh", "TT+", 30 - 6 - 3},
        // Every hand of the 46 cards that neither the board nor AhKh holds.
        {"random against AhKh", "random", 46 * 45 / 2},
    };
    for (const auto& c : cases) {
        EquityOptions options;
        options.handEquities = true;
        options.method = EquityMethod::Exact;
        const EquityResult result = calculateEquity({parseRange(c.range), parseRange("AhKh")},
                                                    codesOf({"2c", "7d", "9s", "Tc"}), {}, options);
        EXPECT_EQ(result.players[0].hands.size(), c.listed) << c.name;
        for (const HandEquity& hand : result.players[0].hands)
            EXPECT_GT(hand.showdowns, 0U) << c.name << ' ' << textOfHoleCards(hand.cards);
    }
}

TEST(EquityTest, AStopBeforeTheStartCountsNothingAndSaysSo) {
    const std::atomic<bool> stop{true};
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc,JJ")};
    for (EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
        EquityOptions options;
        options.method = method;
        options.stop = &stop;
        options.handEquities = true;
        const EquityResult result = calculateEquity(ranges, {}, {}, options);
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(result.exact);
        EXPECT_EQ(result.method, method);
        EXPECT_EQ(result.showdowns, 0U);
        for (const PlayerEquity& player : result.players) {
            // Nothing counted is an equity of 0, not a division by nothing.
            EXPECT_EQ(player.equity, 0.0);
            EXPECT_EQ(player.wins, 0U);
            for (const HandEquity& hand : player.hands) EXPECT_EQ(hand.equity, 0.0);
        }
    }
}

TEST(EquityTest, AStopHalfWayKeepsOnlyWholeDealsOrBatches) {
    // Ranges of many deals, stopped from the progress callback after some pieces or batches.
    const auto ranges = std::vector{parseRange("QQ+"), parseRange("AKs,AQs")};
    const auto board = codesOf({"2h", "7h", "Tc"});
    EquityOptions exactly;
    exactly.method = EquityMethod::Exact;
    const EquityResult whole = calculateEquity(ranges, board, {}, exactly);
    for (EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
        for (const int calls : {1, 3, 10}) {
            SCOPED_TRACE(std::to_string(calls) + " progress calls");
            std::atomic<bool> stop{false};
            std::atomic<int> seen{0};
            EquityOptions options;
            options.method = method;
            options.targetStandardError = 0;
            options.threads = 2;
            options.stop = &stop;
            // Counted from the first piece or batch, as an exact count reports 0 while it sets up.
            options.progress = [&](double done) {
                if (done > 0 && ++seen == calls) stop = true;
            };
            const EquityResult result = calculateEquity(ranges, board, {}, options);
            EXPECT_TRUE(result.stopped);
            EXPECT_LE(result.showdowns,
                      method == EquityMethod::Exact ? whole.showdowns : std::uint64_t{1} << 30);
            std::uint64_t shares = 0;
            for (const PlayerEquity& player : result.players) {
                // Nothing torn: no more won than was played, and every pot paid out whole.
                EXPECT_LE(player.wins, result.showdowns);
                EXPECT_GE(player.equity, 0.0);
                EXPECT_LE(player.equity, 1.0);
                shares += player.wins * kPotShares + player.tieShares;
                std::uint64_t categories = 0;
                for (std::uint64_t count : player.categories) categories += count;
                EXPECT_EQ(categories, result.showdowns);
            }
            EXPECT_EQ(shares, result.showdowns * kPotShares);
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

TEST(EquityTest, AnExactCountReportsNoProgressWhileItSetsUpAndCanBeStoppedThere) {
    // Of some 1.6 million deals, classed before any is counted: a caller that watches progress,
    // such as one that stops on Ctrl-C, hears from the calculation during that time too.
    const auto ranges = std::vector{parseRange("random"), parseRange("random")};
    std::atomic<bool> stop{false};
    std::vector<double> seen;
    EquityOptions options;
    options.method = EquityMethod::Exact;
    options.stop = &stop;
    options.progress = [&](double done) {
        seen.push_back(done);
        stop = true;
    };
    const EquityResult result = calculateEquity(ranges, std::vector<CardCode>{}, {}, options);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.showdowns, 0U);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0.0);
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

TEST(EquityTest, AutomaticCountsExactlyWhatItEstimatesToTakeASecondOrLess) {
    // Cases on either side of the estimate's second on one thread, each stopped once it has
    // counted a piece or a batch: the method is chosen, and little is counted. The estimate's
    // terms each move some row across: the classes the deals fall into, the seats, the boards
    // left and the threads.
    const struct {
        const char* name;
        std::vector<const char*> ranges;
        std::vector<const char*> board;
        unsigned threads;
        EquityMethod method;
    } cases[] = {
        {"ranges a little inside the second",
         {"99+,ATs+,KQs,AQo+", "22+,A2s+"},
         {},
         1,
         EquityMethod::Exact},
        {"ranges a little past it by their classes",
         {"88+,ATs+,KJs+,AQo+", "22+,A2s+"},
         {},
         1,
         EquityMethod::Sampling},
        {"ranges past it by their fewest classes",
         {"33+,A2s+,K9s+", "22+,A2s+"},
         {},
         1,
         EquityMethod::Sampling},
        {"ranges past it on one thread",
         {"22+,A5s+,KTs+", "22+,A2s+"},
         {},
         1,
         EquityMethod::Sampling},
        {"the same inside it on two", {"22+,A5s+,KTs+", "22+,A2s+"}, {}, 2, EquityMethod::Exact},
        {"three seats inside it",
         {"QQ+,AKs", "JJ-99,AQs", "88-66,KQs"},
         {},
         1,
         EquityMethod::Exact},
        {"a flop inside it",
         {"random", "22+,A2+,K2+", "AsKs"},
         {"2h", "7h", "Tc"},
         1,
         EquityMethod::Exact},
        {"a flop past it",
         {"random", "random", "AsKs"},
         {"2h", "7h", "Tc"},
         1,
         EquityMethod::Sampling},
        {"too many deals to count", {"random", "random", "random"}, {}, 1, EquityMethod::Sampling},
    };
    for (const auto& c : cases) {
        std::atomic<bool> stop{false};
        EquityOptions options;
        options.threads = c.threads;
        options.stop = &stop;
        options.progress = [&](double done) { stop = stop || done > 0; };
        const EquityResult result = calculateEquity(rangesOf({c.name, c.ranges, c.board, {}}),
                                                    codesOf(c.board), {}, options);
        EXPECT_EQ(result.method, c.method) << c.name;
        EXPECT_TRUE(result.stopped) << c.name;
    }
}

TEST(EquityTest, AMethodAskedForIsTheMethodThatRuns) {
    // An exact count estimated to take minutes is still exact when asked for, and a sampling of
    // what Automatic would count at once is still sampled.
    const std::atomic<bool> stop{true};
    const struct {
        const char* name;
        std::vector<const char*> ranges;
        EquityMethod method;
    } cases[] = {
        {"a long exact count", {"random", "random"}, EquityMethod::Exact},
        {"a quick sampling", {"AhKh", "QsQd"}, EquityMethod::Sampling},
    };
    for (const auto& c : cases) {
        EquityOptions options;
        options.method = c.method;
        options.threads = 1;
        options.stop = &stop;
        EXPECT_EQ(calculateEquity(rangesOf({c.name, c.ranges, {}, {}}), {}, {}, options).method,
                  c.method)
            << c.name;
    }
    const auto small = std::vector{parseRange("AhKh"), parseRange("QsQd")};
    EXPECT_EQ(calculateEquity(small, codesOf({"2h", "7h", "Tc"}), {}).method, EquityMethod::Exact);
}

// A range of the first `hands` hands of random.
std::vector<HoleCards> firstHands(std::size_t hands) {
    std::vector<HoleCards> all = parseRange("random");
    all.resize(hands);
    return all;
}

TEST(EquityTest, AnExactCountTakesDealsUpToTheLimitAndRefusesMore) {
    static_assert(kMostExactDeals == 250 * 200 * 200);
    const struct {
        const char* name;
        std::vector<std::size_t> hands;
        bool refused;
    } cases[] = {
        {"half the limit", {250, 200, 100}, false},
        {"the limit", {250, 200, 200}, false},
        {"a little more", {250, 200, 201}, true},
        {"far more", {1'326, 1'326, 1'326}, true},
    };
    const std::atomic<bool> stop{true};
    for (const auto& c : cases) {
        std::vector<std::vector<HoleCards>> ranges;
        for (const std::size_t hands : c.hands) ranges.push_back(firstHands(hands));
        EquityOptions options;
        options.method = EquityMethod::Exact;
        options.maxExactBytes = ~std::uint64_t{0};
        options.stop = &stop;
        if (c.refused) {
            EXPECT_THROW(calculateEquity(ranges, {}, {}, options), std::invalid_argument) << c.name;
        } else {
            EXPECT_EQ(calculateEquity(ranges, {}, {}, options).method, EquityMethod::Exact)
                << c.name;
        }
    }
}

// Ten fixed hands of no spade, and one of each of them as a range.
const std::vector<const char*> kTenHands = {"AhKh", "QhJh", "Th9h", "8h7h", "6h5h",
                                            "AcKc", "QcJc", "Tc9c", "8c7c", "6c5c"};

TEST(EquityTest, TenPlayersAreCountedSeatForSeat) {
    expectAgreesWithModel({"ten hands at the flop", kTenHands, {"2s", "3d", "4d"}, {}}, {1, 0});
}

TEST(EquityTest, TenPlayersTieUnderARoyalFlushOnTheBoard) {
    const auto ranges = rangesOf({"", kTenHands, {}, {}});
    const auto board = codesOf({"As", "Ks", "Qs", "Js", "Ts"});
    const EquityResult exact = calculateEquity(ranges, board, {});
    ASSERT_EQ(exact.showdowns, 1U);
    for (const PlayerEquity& player : exact.players) {
        EXPECT_EQ(player.wins, 0U);
        EXPECT_EQ(player.tieShares, kPotShares / 10);
        EXPECT_DOUBLE_EQ(player.equity, 0.1);
    }
    // Sampled, every showdown is the same ten-way tie: no error at all.
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    const EquityResult sampledTie = calculateEquity(ranges, board, {}, options);
    EXPECT_GT(sampledTie.showdowns, 0U);
    for (const PlayerEquity& player : sampledTie.players) {
        EXPECT_EQ(player.tieShares, sampledTie.showdowns * (kPotShares / 10));
        EXPECT_DOUBLE_EQ(player.equity, 0.1);
        EXPECT_EQ(player.standardError, 0.0);
    }
}

TEST(EquityTest, TheBoardIsCompletedFromTheCardsLeftOrRefused) {
    // Ten hands hold twenty cards; the dead cards are the first of the others.
    const auto ranges = rangesOf({"", kTenHands, {}, {}});
    std::vector<CardCode> others;
    for (const CardCode card : kAllCards) {
        bool held = false;
        for (const auto& range : ranges) held = held || range[0][0] == card || range[0][1] == card;
        if (!held) others.push_back(card);
    }
    const struct {
        const char* name;
        std::size_t dead;
        std::uint64_t showdowns;  // 0: refused
    } cases[] = {
        {"four cards left", 28, 0},
        {"five cards left", 27, 1},
        {"fourteen cards left", 18, 2'002},
    };
    for (const auto& c : cases) {
        const std::vector<CardCode> dead(others.begin(),
                                         others.begin() + static_cast<std::ptrdiff_t>(c.dead));
        for (EquityMethod method : {EquityMethod::Exact, EquityMethod::Sampling}) {
            EquityOptions options;
            options.method = method;
            options.maxShowdowns = 1;
            if (c.showdowns == 0) {
                EXPECT_THROW(calculateEquity(ranges, {}, dead, options), std::invalid_argument)
                    << c.name;
            } else if (method == EquityMethod::Exact) {
                EXPECT_EQ(calculateEquity(ranges, {}, dead, options).showdowns, c.showdowns)
                    << c.name;
            } else {
                EXPECT_GT(calculateEquity(ranges, {}, dead, options).showdowns, 0U) << c.name;
            }
        }
    }
}

TEST(EquityTest, SamplingCountsWholeBatchesUpToTheLimit) {
    constexpr std::uint64_t kBatch = equity::kShowdownsPerBatch;
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    const struct {
        const char* name;
        std::uint64_t limit;
        std::uint64_t showdowns;
    } cases[] = {
        {"no showdown asked for", 0, kBatch},
        {"one", 1, kBatch},
        {"a batch", kBatch, kBatch},
        {"a batch and one", kBatch + 1, 2 * kBatch},
        {"two batches", 2 * kBatch, 2 * kBatch},
    };
    for (const auto& c : cases) {
        for (const unsigned threads : {1U, 3U}) {
            EXPECT_EQ(sampled(ranges, {}, threads, 5, c.limit).showdowns, c.showdowns)
                << c.name << ", " << threads << " threads";
        }
    }
}

TEST(EquityTest, SamplingStopsAtItsTimeLimit) {
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 0;
    options.maxShowdowns = 400 * equity::kShowdownsPerBatch;
    options.timeLimit = std::chrono::milliseconds(1);
    options.threads = 1;
    const EquityResult result = calculateEquity(ranges, {}, {}, options);
    EXPECT_FALSE(result.stopped);
    EXPECT_GE(result.showdowns, equity::kShowdownsPerBatch);
    EXPECT_LT(result.showdowns, options.maxShowdowns);
    // The largest limits are no limits: they neither overflow nor end the sampling early.
    options.timeLimit = std::chrono::milliseconds::max();
    options.maxShowdowns = 2 * equity::kShowdownsPerBatch;
    EXPECT_EQ(calculateEquity(ranges, {}, {}, options).showdowns, options.maxShowdowns);
    options.timeLimit = {};
    options.maxShowdowns = ~std::uint64_t{0};
    options.targetStandardError = 2e-3;
    const EquityResult untilPrecise = calculateEquity(ranges, {}, {}, options);
    EXPECT_GT(untilPrecise.showdowns, equity::kShowdownsPerBatch);
}

TEST(EquityTest, SamplingGoesOnUntilEveryPlayersErrorIsReached) {
    // The second player's equity is nearest a half, so that its error is the last to fall to the
    // target.
    const auto ranges = std::vector{parseRange("7c2d"), parseRange("AsKs"), parseRange("3h2s")};
    EquityOptions options;
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 1.5e-3;
    options.threads = 2;
    const EquityResult result = calculateEquity(ranges, {}, {}, options);
    const double second = result.players[1].standardError;
    EXPECT_GT(second, result.players[0].standardError);
    EXPECT_GT(second, result.players[2].standardError);
    EXPECT_LE(second, options.targetStandardError);
}

TEST(EquityTest, TheStandardErrorOfASampleWithTiesIsThatOfItsShares) {
    // Heads-up, a tie is of two: each showdown pays 1, 1/2 or 0, so the sample's mean of squares
    // is (wins + ties / 4) / n.
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("AcKh")};
    const EquityResult result = sampled(ranges, {}, 2, 3, 100'000);
    const auto n = static_cast<double>(result.showdowns);
    for (const PlayerEquity& player : result.players) {
        const double ties = static_cast<double>(player.tieShares) / (kPotShares / 2);
        ASSERT_GT(ties, 0.0);
        const double mean = (static_cast<double>(player.wins) + ties / 2) / n;
        const double meanOfSquares = (static_cast<double>(player.wins) + ties / 4) / n;
        const double expected = std::sqrt((meanOfSquares - mean * mean) / (n - 1));
        EXPECT_NEAR(player.standardError, expected, expected * 1e-9);
    }
}

TEST(EquityTest, SamplingRangesThatOftenClashStaysExact) {
    // Most deals of these share a card and are drawn again; the sample must stay unbiased.
    const EquityCase cases[] = {
        {"three ranges of aces and kings", {"AA,KK", "AA,KK,AK", "AK,KQ"}, {"2c", "7d", "9h"}, {}},
        {"pairs against hands of their cards", {"AhAs,KhKs", "AhKh,AsKs,AhKs,QdJd"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = rangesOf(c);
        const auto board = codesOf(c.board);
        EquityOptions exactly;
        exactly.method = EquityMethod::Exact;
        const EquityResult exact = calculateEquity(ranges, board, {}, exactly);
        const EquityResult estimate = sampled(ranges, board, 2, 9, 100'000);
        for (std::size_t p = 0; p < ranges.size(); ++p) {
            EXPECT_NEAR(estimate.players[p].equity, exact.players[p].equity,
                        4 * estimate.players[p].standardError)
                << p;
        }
    }
}

TEST(EquityTest, SampledHandEquitiesLandNearTheExactOnes) {
    const auto ranges = std::vector{parseRange("AA,KK,72o"), parseRange("QQ+,AKs")};
    const auto board = codesOf({"2h", "7h", "Tc"});
    EquityOptions options;
    options.handEquities = true;
    options.method = EquityMethod::Exact;
    const EquityResult exact = calculateEquity(ranges, board, {}, options);
    options.method = EquityMethod::Sampling;
    options.targetStandardError = 0;
    options.maxShowdowns = 400'000;
    options.seed = 4;
    const EquityResult estimate = calculateEquity(ranges, board, {}, options);
    for (std::size_t p = 0; p < ranges.size(); ++p) {
        ASSERT_EQ(estimate.players[p].hands.size(), exact.players[p].hands.size());
        std::uint64_t showdowns = 0;
        for (std::size_t h = 0; h < exact.players[p].hands.size(); ++h) {
            const HandEquity& want = exact.players[p].hands[h];
            const HandEquity& got = estimate.players[p].hands[h];
            SCOPED_TRACE(textOfHoleCards(want.cards));
            EXPECT_EQ(got.cards, want.cards);
            showdowns += got.showdowns;
            ASSERT_GT(got.showdowns, 1'000U);
            // A share of the pot lies in [0, 1], so its variance is at most e (1 - e).
            const double bound =
                std::sqrt(want.equity * (1 - want.equity) / static_cast<double>(got.showdowns));
            EXPECT_NEAR(got.equity, want.equity, 4 * bound + 1e-12);
        }
        EXPECT_EQ(showdowns, estimate.showdowns);
    }
}

TEST(EquityTest, TheDefaultOptionsAreThoseTheContractGives) {
    const EquityOptions options;
    EXPECT_EQ(options.method, EquityMethod::Automatic);
    EXPECT_EQ(options.targetStandardError, 1e-4);
    EXPECT_EQ(options.maxShowdowns, 1'000'000'000U);
    EXPECT_EQ(options.timeLimit.count(), 0);
    EXPECT_EQ(options.seed, 0U);
    EXPECT_EQ(options.threads, 0U);
    EXPECT_FALSE(options.handEquities);
    EXPECT_EQ(options.stop, nullptr);
    // A default call of a sampled case is the call with those options spelt out.
    const auto ranges = std::vector{parseRange("22+,A2s+,K2s+,Q8s+"), parseRange("22+,A2s+")};
    EquityOptions quick;
    quick.maxShowdowns = 2 * equity::kShowdownsPerBatch;
    quick.threads = 1;
    EquityOptions spelt = quick;
    spelt.method = EquityMethod::Sampling;
    spelt.seed = 0;
    spelt.targetStandardError = 1e-4;
    const EquityResult byDefault = calculateEquity(ranges, {}, {}, quick);
    const EquityResult given = calculateEquity(ranges, {}, {}, spelt);
    EXPECT_EQ(byDefault.method, EquityMethod::Sampling);
    EXPECT_EQ(byDefault.players[0].wins, given.players[0].wins);
    EXPECT_TRUE(byDefault.players[0].hands.empty());
}

TEST(EquityTest, OptionsNoCalculationCanFollowAreRefused) {
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    const struct {
        const char* name;
        EquityOptions options;
        const char* says;
    } cases[] = {
        {"a method outside the enumeration",
         {.method = static_cast<EquityMethod>(7)},
         "7 is not a method"},
        {"a target that is not a number",
         {.targetStandardError = std::numeric_limits<double>::quiet_NaN()},
         "target standard error"},
        {"a negative target", {.targetStandardError = -1e-3}, "target standard error"},
        {"a negative time", {.timeLimit = std::chrono::milliseconds(-1)}, "time limit"},
        {"no memory for an exact count",
         {.method = EquityMethod::Exact, .maxExactBytes = 0},
         "more than the 0 MiB of maxExactBytes"},
    };
    for (const auto& c : cases) {
        try {
            calculateEquity(ranges, {}, {}, c.options);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(EquityTest, OptionsAtTheirExtremesGiveAResult) {
    const auto ranges = std::vector{parseRange("AsKd"), parseRange("QhQc")};
    const auto flop = codesOf({"2h", "7h", "Tc"});
    const struct {
        const char* name;
        EquityOptions options;
        std::uint64_t showdowns;  // 0: any number
    } cases[] = {
        {"forty thousand threads", {.method = EquityMethod::Exact, .threads = 40'000}, 990},
        {"the most threads there are", {.method = EquityMethod::Exact, .threads = ~0U}, 990},
        {"no showdown limit, an error target",
         {.method = EquityMethod::Sampling,
          .targetStandardError = 1e-2,
          .maxShowdowns = ~std::uint64_t{0}},
         0},
        {"no memory for an exact count",
         {.method = EquityMethod::Automatic, .targetStandardError = 1e-2, .maxExactBytes = 0},
         0},
    };
    for (const auto& c : cases) {
        const EquityResult result = calculateEquity(ranges, flop, {}, c.options);
        EXPECT_FALSE(result.stopped) << c.name;
        if (c.showdowns != 0) {
            EXPECT_EQ(result.showdowns, c.showdowns) << c.name;
        }
        EXPECT_GT(result.showdowns, 0U) << c.name;
    }
}

// Memory limits and times of a few milliseconds mean what they say only natively and without a
// sanitizer, which reserves memory of its own and runs the code many times slower.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && \
    !defined(HOLDEM_TESTS_EMULATED)

TEST(EquityTest, AnExactCountStaysWithinItsBoundOfMemory) {
    // Each case in a child process that may take 2 GiB more: every one gets a result, stopped
    // once the counting starts, or the refusal that names the bound, and never runs out.
    const struct {
        const char* name;
        std::vector<const char*> ranges;
        std::vector<const char*> board;
        bool refused;
    } cases[] = {
        {"7.6 million deals at the turn",
         {"random", "random", "KK"},
         {"Ah", "7d", "9s", "Tc"},
         true},
        {"1.2 million deals at the flop", {"random", "random", "AhKh"}, {"2h", "7c", "9d"}, false},
        {"7 million deals at the turn", {"random", "random", "QQ"}, {"Ah", "7c", "9d", "Ts"}, true},
    };
    for (const auto& c : cases) {
        const int status = testing::statusOfChild([&] {
            if (!testing::limitAddressSpace(std::size_t{2} << 30)) return 2;
            std::atomic<bool> stop{false};
            EquityOptions options;
            options.method = EquityMethod::Exact;
            options.threads = 2;
            options.stop = &stop;
            options.progress = [&](double done) { stop = stop || done > 0; };
            try {
                const EquityResult result = calculateEquity(
                    rangesOf({c.name, c.ranges, c.board, {}}), codesOf(c.board), {}, options);
                return !c.refused && result.stopped ? 0 : 1;
            } catch (const std::invalid_argument& error) {
                const bool named =
                    std::string(error.what()).find("maxExactBytes") != std::string::npos;
                return c.refused && named ? 0 : 3;
            } catch (const std::bad_alloc&) {
                return 4;
            }
        });
        if (status == 2) GTEST_SKIP() << "the address space cannot be limited here";
        EXPECT_EQ(status, 0) << c.name;
    }
}

// The processor time that the process has spent in its own code, on all its threads: not the
// system's, such as the freeing of memory, which a machine busy with other work can lengthen.
std::chrono::microseconds processTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec);
}

TEST(EquityTest, AStopEndsTheCalculationAtOnceInEveryPhase) {
    // Flags set at moments that fall in the setting up of slow cases (their deals, their classes,
    // their pieces) and in their counting; each call ends soon after, however far it got. What
    // is measured is the work done after the flag: the processor time of the calculation's two
    // threads, at most 50 ms each, which a machine busy with other work does not lengthen as it
    // does the time on the clock.
    const EquityCase cases[] = {
        {"two random hands", {"random", "random"}, {}, {}},
        {"two random hands and a fixed one at the flop",
         {"random", "random", "AhKh"},
         {"2d", "7c", "Ks"},
         {}},
    };
    constexpr unsigned kThreads = 2;
    using Clock = std::chrono::steady_clock;
    // The processor time from the flag to the return, when it is set `after` into the call.
    const auto workAfterStop = [](const auto& ranges, const auto& board, int after) {
        std::atomic<bool> stop{false};
        std::atomic<bool> ended{false};
        std::chrono::microseconds stopped{};
        std::thread stopper([&] {
            const auto until = Clock::now() + std::chrono::milliseconds(after);
            while (!ended && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            stopped = processTime();
            stop = true;
        });
        EquityOptions options;
        options.method = EquityMethod::Exact;
        options.threads = kThreads;
        options.stop = &stop;
        const EquityResult result = calculateEquity(ranges, board, {}, options);
        const auto returned = processTime();
        ended = true;
        stopper.join();
        EXPECT_TRUE(result.stopped);
        return returned - stopped;
    };
    for (const auto& c : cases) {
        const auto ranges = rangesOf(c);
        const auto board = codesOf(c.board);
        for (const int after : {1, 10, 40, 120, 400}) {
            SCOPED_TRACE(std::string(c.name) + ", stopped after " + std::to_string(after) + " ms");
            EXPECT_LT(workAfterStop(ranges, board, after),
                      kThreads * std::chrono::milliseconds(50));
        }
    }
}

#endif

}  // namespace
}  // namespace holdem
