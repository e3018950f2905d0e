// What an equity calculation costs on one core, for the rows of the README's table: exact where it
// finishes, and sampled to a standard error of 1e-4 for the two ranges; beside each fixed-hand row
// the direct way, every board and the strength of each player's seven cards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "holdem/cards/card_text.h"
#include "holdem/equity/equity.h"
#include "holdem/eval/strength.h"

namespace {

using holdem::CardCode;

struct Row {
    std::vector<std::string> ranges;
    std::vector<std::string> board;
    std::vector<std::string> dead;
};

const Row kRows[] = {
    {{"AsAh", "KsKh"}, {}, {}},
    {{"AhKh", "2c2d"}, {}, {}},
    {{"AsKd", "QhQc", "JcTc"}, {}, {}},
    {{"AhKh", "QsQd"}, {"2h", "7h", "Tc"}, {}},
    {{"AsAh", "KsKh", "QsQh", "JsJh", "TsTh", "9s9h"}, {}, {}},
    {{"AhKh", "QsQd"}, {}, {"2s", "3s"}},
    {{"AsKs", "random"}, {}, {}},
    {{"QQ+,AKs", "22+,A2s+,KTo+"}, {}, {}},
};

std::vector<CardCode> codesOf(const std::vector<std::string>& texts) {
    std::vector<CardCode> codes;
    for (const auto& text : texts) codes.push_back(holdem::cardOfText(text));
    return codes;
}

std::vector<std::vector<holdem::HoleCards>> rangesOf(const Row& row) {
    std::vector<std::vector<holdem::HoleCards>> ranges;
    for (const auto& text : row.ranges) ranges.push_back(holdem::parseRange(text));
    return ranges;
}

std::string labelOf(const Row& row) {
    std::string label;
    for (const auto& text : row.ranges) label += (label.empty() ? "" : " vs ") + text;
    if (!row.board.empty()) label += " board";
    for (const auto& text : row.board) label += " " + text;
    if (!row.dead.empty()) label += " dead";
    for (const auto& text : row.dead) label += " " + text;
    return label;
}

void calculate(benchmark::State& state, const Row& row, holdem::EquityMethod method) {
    auto ranges = rangesOf(row);
    auto board = codesOf(row.board);
    auto dead = codesOf(row.dead);
    holdem::EquityOptions options;
    options.method = method;
    options.threads = 1;
    std::uint64_t showdowns = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranges.data());
        benchmark::DoNotOptimize(board.data());
        const holdem::EquityResult result = holdem::calculateEquity(ranges, board, dead, options);
        showdowns = result.showdowns;
        benchmark::DoNotOptimize(result.players.data());
        benchmark::ClobberMemory();
    }
    state.counters["showdowns"] = static_cast<double>(showdowns);
}

// The direct way for players with one hand each: every completion of the board from the cards
// left, and handStrength of each player's seven cards.
void direct(benchmark::State& state, const Row& row) {
    std::vector<std::array<CardCode, 2>> holes;
    for (const auto& text : row.ranges) holes.push_back(holdem::parseRange(text).front());
    const auto board = codesOf(row.board);
    const auto dead = codesOf(row.dead);
    std::vector<CardCode> deck;
    for (CardCode card : holdem::kAllCards) {
        bool used = std::find(board.begin(), board.end(), card) != board.end() ||
                    std::find(dead.begin(), dead.end(), card) != dead.end();
        for (const auto& hole : holes) used = used || hole[0] == card || hole[1] == card;
        if (!used) deck.push_back(card);
    }
    const std::size_t missing = 5 - board.size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(deck.data());
        std::vector<std::uint64_t> wins(holes.size() + 1);
        std::array<std::size_t, 5> at{};
        std::array<CardCode, 5> full{};
        for (std::size_t i = 0; i < board.size(); ++i) full[i] = board[i];
        // Every increasing choice of `missing` places in the deck, in turn.
        for (std::size_t i = 0; i < missing; ++i) at[i] = i;
        while (true) {
            for (std::size_t i = 0; i < missing; ++i) full[board.size() + i] = deck[at[i]];
            std::uint32_t best = 0;
            std::size_t winner = holes.size();
            for (std::size_t p = 0; p < holes.size(); ++p) {
                const std::uint32_t s = holdem::handStrength(
                    {holes[p][0], holes[p][1], full[0], full[1], full[2], full[3], full[4]});
                if (s > best) {
                    best = s;
                    winner = p;
                } else if (s == best) {
                    winner = holes.size();
                }
            }
            ++wins[winner];
            std::size_t i = missing;
            while (i > 0 && at[i - 1] == deck.size() - missing + i - 1) --i;
            if (i == 0) break;
            ++at[i - 1];
            for (std::size_t j = i; j < missing; ++j) at[j] = at[j - 1] + 1;
        }
        benchmark::DoNotOptimize(wins.data());
        benchmark::ClobberMemory();
    }
}

const int kRegistered = [] {
    for (const Row& row : kRows) {
        const std::string label = labelOf(row);
        bool ranges = false;
        for (const auto& text : row.ranges) ranges = ranges || holdem::parseRange(text).size() > 1;
        if (!ranges) {
            benchmark::RegisterBenchmark(("BM_EquityExact/" + label).c_str(), calculate, row,
                                         holdem::EquityMethod::Exact)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_EquityDirect/" + label).c_str(), direct, row)
                ->Unit(benchmark::kMillisecond);
        } else {
            benchmark::RegisterBenchmark(("BM_EquityExact/" + label).c_str(), calculate, row,
                                         holdem::EquityMethod::Exact)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark(("BM_EquitySampled/" + label).c_str(), calculate, row,
                                         holdem::EquityMethod::Sampling)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
