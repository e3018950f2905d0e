// The equity of each player at a Texas hold'em table: the share of the pots each wins over every
// way the unknown cards can fall, counted exactly or estimated by sampling.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/equity/range.h"
#include "holdem/eval/hand.h"

namespace holdem {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 10;

// The most deals of hole cards that an exact count takes, as it keeps them all in memory at once.
inline constexpr std::uint64_t kMostExactDeals = 10'000'000;

// Sampling gives up on ranges that share a card in all but fewer than one in this many deals
// drawn, where drawing deals until one has no shared card would run on for ever.
inline constexpr std::uint64_t kMostDrawsPerDeal = 256;

// A pot in shares: divisible by every number of players who can tie, so that a tie of k players
// gives each kPotShares / k exactly.
inline constexpr std::uint64_t kPotShares = 2'520;

enum class EquityMethod {
    Automatic,  // Exact when it is estimated to finish in about a second, else Sampling
    Exact,      // every deal of the hole cards and every completion of the board
    Sampling,   // deals drawn at random from the seed
};

struct EquityOptions {
    EquityMethod method = EquityMethod::Automatic;
    // Sampling stops at the first of: every player's standard error at most this, this many
    // showdowns (rounded up to a whole batch), this much time (zero for no limit).
    double targetStandardError = 1e-4;
    std::uint64_t maxShowdowns = 1'000'000'000;
    std::chrono::milliseconds timeLimit{0};
    std::uint64_t seed = 0;
    // Threads to use; 0 for every core. The result does not depend on it.
    unsigned threads = 0;
    // Whether to give the equity of each hand of each player's range.
    bool handEquities = false;
    // The most memory an exact count may hold, in bytes, by an estimate that bounds it from
    // above: Exact refuses a count that could need more, and Automatic samples it. The default
    // fits a small machine.
    std::uint64_t maxExactBytes = std::uint64_t{1} << 30;
    // When given, a flag that any thread may set to end the calculation early; the result then
    // says so. It must outlive the call.
    const std::atomic<bool>* stop = nullptr;
    // Called with the fraction done, from 0 to 1, now and then, from one thread at a time; with
    // 0 while an exact count is set up, before any showdown is counted.
    std::function<void(double)> progress = {};
};

// What one hand of a range won, over the showdowns in which the player held it.
struct HandEquity {
    HoleCards cards{};
    double weight = 1;  // its weight in the range
    std::uint64_t showdowns = 0;
    std::uint64_t wins = 0;       // showdowns won alone
    std::uint64_t tieShares = 0;  // pot shares won in ties, in kPotShares of a pot
    // The same showdowns, each counted by its deal's weight, as PlayerEquity says.
    double weightedShowdowns = 0;
    double weightedWins = 0;
    double weightedTieShares = 0;
    // (weightedWins * kPotShares + weightedTieShares) / (weightedShowdowns * kPotShares).
    double equity = 0;
};

struct PlayerEquity {
    // The share of the pots won, each showdown counted by its deal's weight:
    // (weightedWins * kPotShares + weightedTieShares) / (weightedShowdowns * kPotShares), which
    // without weights is (wins * kPotShares + tieShares) / (showdowns * kPotShares).
    double equity = 0;
    // Of the equity, when sampled; 0 when exact.
    double standardError = 0;
    // The showdowns counted, each once: of an exact count every showdown of every deal, of a
    // sampling those drawn.
    std::uint64_t wins = 0;       // showdowns won alone
    std::uint64_t tieShares = 0;  // pot shares won in ties, in kPotShares of a pot
    // Showdowns at which the player's best hand was of each category, by HandCategory.
    std::array<std::uint64_t, kCategories> categories{};
    // The same, each showdown counted by its deal's weight: the product of the weights of its
    // players' hands, each taken relative to the greatest weight of the hands its range keeps.
    // An exact count of ranges of more than one weight adds them as doubles in an order of its
    // own, the same on any number of threads; otherwise they are the counts above, as sampling
    // draws each deal as often as its weight has it.
    double weightedWins = 0;
    double weightedTieShares = 0;
    std::array<double, kCategories> weightedCategories{};
    // With handEquities, every hand of the player's range that shares no card with the board,
    // the dead cards or the hand of another player who holds only one, and whose weight is above
    // 0, in the order of the range; otherwise empty.
    std::vector<HandEquity> hands;
};

struct EquityResult {
    std::vector<PlayerEquity> players;
    // The method that ran: Exact or Sampling, the one Automatic chose.
    EquityMethod method = EquityMethod::Exact;
    std::uint64_t showdowns = 0;
    double weightedShowdowns = 0;  // each counted by its deal's weight, as PlayerEquity says
    // True when every deal was counted: the integer counts are exact, the same on every machine
    // and with any number of threads, and the weighted ones the same with any number of threads.
    bool exact = false;
    // True when the stop flag ended the calculation, or was set before it began, when nothing is
    // counted and each equity is 0. A stopped sampling is a valid estimate
    // from the showdowns counted; a stopped enumeration counts only the deals of hole cards whose
    // every board it counted, so its figures are exact for them but not an estimate of the whole.
    bool stopped = false;
};

// The equity of each player, given the hands each may hold and their weights (a range; one hand
// for known cards), the board's known cards (0 to kBestHandCards) and cards known to be out of the
// deck. A range's hands that share a card with the board or the dead cards, or whose weight is 0,
// are left out; a deal of the remaining hands in which no two players share a card is as likely
// as the product of its hands' weights, and every completion of the board from the cards left is
// equally likely. The same inputs and seed give the same result with any number of threads.
// Throws std::invalid_argument, saying what is wrong, for a code that is not a card, a card given
// twice, fewer than kMinPlayers or more than kMaxPlayers players, more than kBestHandCards board
// cards, a weight that is not a number from 0 to 1, a range with a hand twice or no hand left, or
// ranges that leave no possible deal, or options of a method outside EquityMethod, a target
// standard error that is negative or not a number, or a negative time limit; and, having counted
// nothing it returns, for an exact count of more than kMostExactDeals deals of hole cards or of
// more memory than maxExactBytes, or a sampling of ranges that share a card in all but fewer than
// one in kMostDrawsPerDeal deals drawn.
HOLDEM_EQUITY_API EquityResult calculateEquity(const std::vector<std::vector<WeightedHand>>& ranges,
                                               std::span<const CardCode> board,
                                               std::span<const CardCode> dead,
                                               const EquityOptions& options = {});

// calculateEquity of ranges whose every hand has the weight 1.
HOLDEM_EQUITY_API EquityResult calculateEquity(const std::vector<std::vector<HoleCards>>& ranges,
                                               std::span<const CardCode> board,
                                               std::span<const CardCode> dead,
                                               const EquityOptions& options = {});

}  // namespace holdem
