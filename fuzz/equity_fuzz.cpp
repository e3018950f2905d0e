// Fuzz target: the exact equity count against the tests' direct model on small scenarios made
// from the bytes: 2 to 4 players, each with a range of 1 to 4 hands, a board of 3 to 5 cards,
// up to 3 dead cards, 1 to 3 threads, and at times a bound of memory or a sampling at its limits.
// A refusal must be std::invalid_argument; a count must agree with the model count for count.
// Any other outcome, crash or undefined behaviour is a finding.
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

#include "equity_model.h"
#include "five_card_reference.h"
#include "holdem/cards/card.h"
#include "holdem/equity/equity.h"

namespace {

// The bytes, taken one at a time; 0 once they run out.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    unsigned next(unsigned below) { return at_ < size_ ? data_[at_++] % below : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

holdem::CardCode cardOf(Bytes& bytes) {
    return holdem::kAllCards[bytes.next(holdem::kDeckSize)];
}

// Sampling must give a sane estimate or a refusal at its limits.
void sampleAtTheLimits(const std::vector<std::vector<holdem::WeightedHand>>& ranges,
                       const std::vector<holdem::CardCode>& board,
                       const std::vector<holdem::CardCode>& dead, Bytes& bytes) {
    // Each at its extreme but one, which ends the sampling: the largest count and time are no
    // limit at all.
    holdem::EquityOptions options;
    options.method = holdem::EquityMethod::Sampling;
    options.maxShowdowns = std::numeric_limits<std::uint64_t>::max();
    options.timeLimit = std::chrono::milliseconds::max();
    options.targetStandardError = 0;
    switch (bytes.next(3)) {
        case 0:
            options.maxShowdowns = bytes.next(2);
            break;
        case 1:
            options.timeLimit = std::chrono::milliseconds(1);
            break;
        default:
            options.targetStandardError = 0.05;
            break;
    }
    options.threads = 1 + bytes.next(3);
    options.seed = bytes.next(256);
    holdem::EquityResult result;
    try {
        result = holdem::calculateEquity(ranges, board, dead, options);
    } catch (const std::invalid_argument&) {
        return;
    }
    std::uint64_t shares = 0;
    for (const holdem::PlayerEquity& player : result.players) {
        if (!(player.equity >= 0 && player.equity <= 1)) std::abort();
        shares += player.wins * holdem::kPotShares + player.tieShares;
    }
    if (result.showdowns == 0 || shares != result.showdowns * holdem::kPotShares) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const reference::FiveCardTable judge;
    Bytes bytes(data, size);
    std::vector<std::vector<holdem::WeightedHand>> ranges(2 + bytes.next(3));
    for (auto& range : ranges) {
        const unsigned hands = 1 + bytes.next(4);
        for (unsigned h = 0; h < hands; ++h) {
            const holdem::HoleCards cards{cardOf(bytes), cardOf(bytes)};
            // Mostly 1, else a quarter from 0 to 1.
            const double weight = bytes.next(2) == 0 ? 1 : static_cast<double>(bytes.next(5)) / 4;
            range.push_back({cards, weight});
        }
    }
    std::vector<holdem::CardCode> board(3 + bytes.next(3));
    for (auto& card : board) card = cardOf(bytes);
    std::vector<holdem::CardCode> dead(bytes.next(4));
    for (auto& card : dead) card = cardOf(bytes);
    holdem::EquityOptions options;
    options.method = holdem::EquityMethod::Exact;
    options.threads = 1 + bytes.next(3);
    if (bytes.next(8) == 0) options.maxExactBytes = bytes.next(2);
    if (bytes.next(4) == 0) {
        sampleAtTheLimits(ranges, board, dead, bytes);
        return 0;
    }
    holdem::EquityResult got;
    try {
        got = holdem::calculateEquity(ranges, board, dead, options);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::vector<std::vector<reference::ModelHand>> modelRanges;
    for (const auto& range : ranges) {
        modelRanges.emplace_back();
        for (const holdem::WeightedHand& hand : range)
            modelRanges.back().push_back({{hand.cards[0], hand.cards[1]}, hand.weight});
    }
    const reference::ModelResult want = reference::directEquity(modelRanges, board, dead, judge);
    if (!got.exact || got.stopped || got.showdowns != want.showdowns) std::abort();
    for (std::size_t p = 0; p < ranges.size(); ++p) {
        const holdem::PlayerEquity& player = got.players[p];
        const reference::ModelPlayer& model = want.players[p];
        if (player.wins != model.wins || player.tieShares != model.tieShares) std::abort();
        for (std::size_t k = 0; k < model.categories.size(); ++k) {
            if (player.categories[k] != model.categories[k]) std::abort();
        }
        const auto pot = static_cast<double>(holdem::kPotShares);
        const double equity = (model.weighted.wins * pot + model.weighted.tieShares) /
                              (model.weighted.showdowns * pot);
        // Sums of doubles in two orders part in their last bits only.
        if (!(std::abs(player.equity - equity) <= 1e-12)) std::abort();
    }
    return 0;
}
