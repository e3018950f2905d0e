// What an equity calculation costs, for the rows of the README's table, on one thread and on four:
// exact, and for the rows of ranges sampled to a standard error of 1e-4 too; beside each row that
// is counted exactly the direct way, every deal and every board with the strength of each
// player's seven cards. The rows beyond an exact count's reach are sampled only.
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
    // Whether the row is counted exactly too, and the standard error its sampling stops at.
    bool exact = true;
    double targetStandardError = 1e-4;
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
    // The range row with weights on some items, to compare with it; its direct way is that of
    // the range row.
    {{"QQ+:0.5,AKs", "22+:0.25,A2s+,KTo+@75"}, {}, {}},
    {{"QQ+,AKs", "22+,A2s+,KTo+", "random"}, {}, {}, false},
    {{"AsKs", "random", "random", "random", "random", "random"}, {}, {}, false, 1e-3},
};

std::vector<CardCode> codesOf(const std::vector<std::string>& texts) {
    std::vector<CardCode> codes;
    for (const auto& text : texts) codes.push_back(holdem::cardOfText(text));
    return codes;
}

std::vector<std::vector<holdem::WeightedHand>> rangesOf(const Row& row) {
    std::vector<std::vector<holdem::WeightedHand>> ranges;
    for (const auto& text : row.ranges) ranges.push_back(holdem::parseWeightedRange(text));
    return ranges;
}

bool isWeighted(const Row& row) {
    for (const auto& range : rangesOf(row)) {
        for (const holdem::WeightedHand& hand : range) {
            if (hand.weight != 1) return true;
        }
    }
    return false;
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

void calculate(benchmark::State& state, const Row& row, holdem::EquityMethod method,
               unsigned threads) {
    auto ranges = rangesOf(row);
    auto board = codesOf(row.board);
    auto dead = codesOf(row.dead);
    holdem::EquityOptions options;
    options.method = method;
    options.threads = threads;
    options.targetStandardError = row.targetStandardError;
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

// The direct way: every deal of the players' hands without a shared card, every completion of
// the board from the cards left, and handStrength of each player's seven cards.
class Direct {
  public:
    explicit Direct(const Row& row)
        : ranges_(rangesOf(row)), board_(codesOf(row.board)), dead_(codesOf(row.dead)) {}

    // The pots won alone by each player, ties last.
    std::vector<std::uint64_t> count() {
        wins_.assign(ranges_.size() + 1, 0);
        holes_.assign(ranges_.size(), {});
        deal(0);
        return wins_;
    }

  private:
    bool used(CardCode card) const {
        const auto in = [card](const std::vector<CardCode>& cards) {
            return std::find(cards.begin(), cards.end(), card) != cards.end();
        };
        if (in(board_) || in(dead_)) return true;
        for (std::size_t p = 0; p < dealt_; ++p) {
            if (holes_[p][0] == card || holes_[p][1] == card) return true;
        }
        return false;
    }

    void deal(std::size_t player) {
        if (player == ranges_.size()) {
            deck_.clear();
            for (CardCode card : holdem::kAllCards) {
                if (!used(card)) deck_.push_back(card);
            }
            full_ = {};
            std::copy(board_.begin(), board_.end(), full_.begin());
            complete(board_.size(), 0);
            return;
        }
        for (const holdem::WeightedHand& hand : ranges_[player]) {
            const holdem::HoleCards& hole = hand.cards;
            dealt_ = player;
            if (used(hole[0]) || used(hole[1])) continue;
            holes_[player] = hole;
            dealt_ = player + 1;
            deal(player + 1);
        }
        dealt_ = player;
    }

    void complete(std::size_t at, std::size_t from) {
        if (at == full_.size()) {
            showdown();
            return;
        }
        for (std::size_t i = from; i < deck_.size(); ++i) {
            full_[at] = deck_[i];
            complete(at + 1, i + 1);
        }
    }

    void showdown() {
        std::uint32_t best = 0;
        std::size_t winner = holes_.size();
        for (std::size_t p = 0; p < holes_.size(); ++p) {
            const std::uint32_t s = holdem::handStrength(
                {holes_[p][0], holes_[p][1], full_[0], full_[1], full_[2], full_[3], full_[4]});
            if (s > best) {
                best = s;
                winner = p;
            } else if (s == best) {
                winner = holes_.size();
            }
        }
        ++wins_[winner];
    }

    std::vector<std::vector<holdem::WeightedHand>> ranges_;
    std::vector<CardCode> board_;
    std::vector<CardCode> dead_;
    std::vector<holdem::HoleCards> holes_;
    std::size_t dealt_ = 0;
    std::vector<CardCode> deck_;
    std::array<CardCode, 5> full_{};
    std::vector<std::uint64_t> wins_;
};

void direct(benchmark::State& state, const Row& row) {
    Direct way(row);
    for (auto _ : state) {
        std::vector<std::uint64_t> wins = way.count();
        benchmark::DoNotOptimize(wins.data());
        benchmark::ClobberMemory();
    }
}

const int kRegistered = [] {
    for (const Row& row : kRows) {
        const std::string label = labelOf(row);
        bool ranges = false;
        for (const auto& range : rangesOf(row)) ranges = ranges || range.size() > 1;
        // A range row's calls take a second or so, the direct way's a minute: one each.
        const auto once = [ranges](benchmark::internal::Benchmark* benchmark) {
            benchmark->Unit(benchmark::kMillisecond);
            if (ranges) benchmark->Iterations(1);
        };
        if (row.exact) {
            once(benchmark::RegisterBenchmark(("BM_EquityExact/" + label).c_str(), calculate, row,
                                              holdem::EquityMethod::Exact, 1));
            once(benchmark::RegisterBenchmark(("BM_EquityExactOn4Threads/" + label).c_str(),
                                              calculate, row, holdem::EquityMethod::Exact, 4)
                     ->UseRealTime());
            if (!isWeighted(row))
                once(benchmark::RegisterBenchmark(("BM_EquityDirect/" + label).c_str(), direct,
                                                  row));
        }
        if (!ranges) continue;
        once(benchmark::RegisterBenchmark(("BM_EquitySampled/" + label).c_str(), calculate, row,
                                          holdem::EquityMethod::Sampling, 1));
        once(benchmark::RegisterBenchmark(("BM_EquitySampledOn4Threads/" + label).c_str(),
                                          calculate, row, holdem::EquityMethod::Sampling, 4)
                 ->UseRealTime());
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
