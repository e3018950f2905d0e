// The comparison of the equity calculator with the direct model, shared by its quick and its
// exhaustive tests: a case is range texts, a board and dead cards, all as text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "equity_model.h"
#include "holdem/cards/card_text.h"
#include "holdem/equity/equity.h"

namespace holdem {

struct EquityCase {
    const char* name;
    std::vector<const char*> ranges;
    std::vector<const char*> board;
    std::vector<const char*> dead;
};

inline std::vector<CardCode> codesOf(const std::vector<const char*>& texts) {
    std::vector<CardCode> codes;
    for (const char* text : texts) codes.push_back(cardOfText(text));
    return codes;
}

inline std::vector<std::vector<HoleCards>> rangesOf(const EquityCase& c) {
    std::vector<std::vector<HoleCards>> ranges;
    for (const char* text : c.ranges) ranges.push_back(parseRange(text));
    return ranges;
}

inline const reference::FiveCardTable& judge() {
    static const reference::FiveCardTable table;
    return table;
}

// The ranges of a case with their weights.
inline std::vector<std::vector<WeightedHand>> weightedRangesOf(const EquityCase& c) {
    std::vector<std::vector<WeightedHand>> ranges;
    for (const char* text : c.ranges) ranges.push_back(parseWeightedRange(text));
    return ranges;
}

// The share of a weighted count in the weighted showdowns, 0 of none.
inline double shareOf(double count, double showdowns) {
    return showdowns == 0 ? 0 : count / showdowns;
}

// The equity of weighted counts.
inline double equityOf(const reference::ModelWeighted& counts) {
    const auto pot = static_cast<double>(reference::kModelPotShares);
    return shareOf(counts.wins * pot + counts.tieShares, counts.showdowns * pot);
}

// Sums of doubles in two orders differ by a few of their last bits, relative to the share.
inline constexpr double kWeightedTolerance = 1e-12;

// Checks that the exact enumeration agrees with the model on each of the given numbers of threads
// (0: every core): count for count, and each share of the weighted counts to rounding, for every
// player and every hand.
inline void expectAgreesWithModel(const EquityCase& c, std::vector<unsigned> threadCounts = {0}) {
    SCOPED_TRACE(c.name);
    const auto ranges = weightedRangesOf(c);
    const auto board = codesOf(c.board);
    const auto dead = codesOf(c.dead);
    std::vector<std::vector<reference::ModelHand>> modelRanges;
    for (const auto& range : ranges) {
        modelRanges.emplace_back();
        for (const WeightedHand& hand : range)
            modelRanges.back().push_back({{hand.cards[0], hand.cards[1]}, hand.weight});
    }
    const reference::ModelResult want = reference::directEquity(modelRanges, board, dead, judge());
    for (unsigned threads : threadCounts) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EquityOptions options;
        options.method = EquityMethod::Exact;
        options.threads = threads;
        options.handEquities = true;
        const EquityResult got = calculateEquity(ranges, board, dead, options);
        EXPECT_TRUE(got.exact);
        EXPECT_FALSE(got.stopped);
        ASSERT_EQ(got.showdowns, want.showdowns);
        ASSERT_EQ(got.players.size(), want.players.size());
        for (std::size_t p = 0; p < want.players.size(); ++p) {
            SCOPED_TRACE("player " + std::to_string(p + 1));
            const PlayerEquity& player = got.players[p];
            const reference::ModelPlayer& model = want.players[p];
            EXPECT_EQ(player.wins, model.wins);
            EXPECT_EQ(player.tieShares, model.tieShares);
            for (std::size_t k = 0; k < model.categories.size(); ++k)
                EXPECT_EQ(player.categories[k], model.categories[k]) << k;
            const double showdowns = got.weightedShowdowns;
            const double modelShowdowns = model.weighted.showdowns;
            EXPECT_NEAR(shareOf(player.weightedWins, showdowns),
                        shareOf(model.weighted.wins, modelShowdowns), kWeightedTolerance);
            const auto pot = static_cast<double>(reference::kModelPotShares);
            EXPECT_NEAR(shareOf(player.weightedTieShares / pot, showdowns),
                        shareOf(model.weighted.tieShares / pot, modelShowdowns),
                        kWeightedTolerance);
            for (std::size_t k = 0; k < model.categories.size(); ++k)
                EXPECT_NEAR(shareOf(player.weightedCategories[k], showdowns),
                            shareOf(model.weighted.categories[k], modelShowdowns),
                            kWeightedTolerance)
                    << k;
            EXPECT_NEAR(player.equity, equityOf(model.weighted), kWeightedTolerance);
            EXPECT_EQ(player.standardError, 0.0);
            // Each hand the model dealt, and only those, with its weight and weighted equity.
            ASSERT_EQ(player.hands.size(), model.hands.size());
            for (const HandEquity& hand : player.hands) {
                const auto at = model.hands.find({hand.cards[0], hand.cards[1]});
                ASSERT_NE(at, model.hands.end()) << textOfHoleCards(hand.cards);
                EXPECT_NEAR(hand.equity, equityOf(at->second), kWeightedTolerance)
                    << textOfHoleCards(hand.cards);
                const auto given =
                    std::find_if(ranges[p].begin(), ranges[p].end(),
                                 [&](const WeightedHand& of) { return of.cards == hand.cards; });
                ASSERT_NE(given, ranges[p].end());
                EXPECT_EQ(hand.weight, given->weight);
            }
        }
    }
}

}  // namespace holdem
