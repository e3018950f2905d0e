// The comparison of the equity calculator with the direct model, shared by its quick and its
// exhaustive tests: a case is range texts, a board and dead cards, all as text.
#pragma once

#include <gtest/gtest.h>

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

// Checks that the exact enumeration agrees with the model count for count, on each of the given
// numbers of threads (0: every core).
inline void expectAgreesWithModel(const EquityCase& c, std::vector<unsigned> threadCounts = {0}) {
    SCOPED_TRACE(c.name);
    const auto ranges = rangesOf(c);
    const auto board = codesOf(c.board);
    const auto dead = codesOf(c.dead);
    std::vector<std::vector<std::array<reference::Code, 2>>> modelRanges;
    for (const auto& range : ranges) {
        modelRanges.emplace_back();
        for (const HoleCards& hand : range) modelRanges.back().push_back({hand[0], hand[1]});
    }
    const reference::ModelResult want = reference::directEquity(modelRanges, board, dead, judge());
    for (unsigned threads : threadCounts) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EquityOptions options;
        options.method = EquityMethod::Exact;
        options.threads = threads;
        const EquityResult got = calculateEquity(ranges, board, dead, options);
        EXPECT_TRUE(got.exact);
        EXPECT_FALSE(got.stopped);
        ASSERT_EQ(got.showdowns, want.showdowns);
        ASSERT_EQ(got.players.size(), want.players.size());
        for (std::size_t p = 0; p < want.players.size(); ++p) {
            SCOPED_TRACE("player " + std::to_string(p + 1));
            EXPECT_EQ(got.players[p].wins, want.players[p].wins);
            EXPECT_EQ(got.players[p].tieShares, want.players[p].tieShares);
            for (std::size_t k = 0; k < want.players[p].categories.size(); ++k)
                EXPECT_EQ(got.players[p].categories[k], want.players[p].categories[k]) << k;
            const double equity =
                static_cast<double>(want.players[p].wins * reference::kModelPotShares +
                                    want.players[p].tieShares) /
                static_cast<double>(want.showdowns * reference::kModelPotShares);
            EXPECT_DOUBLE_EQ(got.players[p].equity, equity);
            EXPECT_EQ(got.players[p].standardError, 0.0);
        }
    }
}

}  // namespace holdem
