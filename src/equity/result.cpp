// The counts of a calculation turned into its result.
#include "result.h"

#include <utility>

#include "sampling.h"

namespace holdem::equity {

namespace {

double equityOf(double showdowns, double wins, double tieShares) {
    if (showdowns == 0) return 0;
    const auto pot = static_cast<double>(kPotShares);
    return (wins * pot + tieShares) / (showdowns * pot);
}

// Integer counts as weighted ones, each showdown of the weight 1.
template <typename Weighted, typename Counts>
Weighted asWeighted(const Counts& counts) {
    Weighted weighted;
    weighted.add(counts, 1);
    return weighted;
}

}  // namespace

EquityResult resultOf(const Setup& setup, const Tally& tally, bool exact, bool stopped,
                      bool handEquities) {
    const bool weighted = !tally.weightedSeats.empty();
    EquityResult result;
    result.method = exact ? EquityMethod::Exact : EquityMethod::Sampling;
    result.showdowns = tally.seats[0].pots.showdowns;
    result.exact = exact && !stopped;
    result.stopped = stopped;
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat) {
        const Seat& s = setup.seats[seat];
        const SeatCounts& counts = tally.seats[seat];
        const WeightedSeatCounts seatSums =
            weighted ? tally.weightedSeats[seat] : asWeighted<WeightedSeatCounts>(counts);
        PlayerEquity player;
        player.wins = counts.pots.wins;
        player.tieShares = counts.pots.tieShares;
        player.categories = counts.categories;
        player.weightedWins = seatSums.pots.wins;
        player.weightedTieShares = seatSums.pots.tieShares;
        player.weightedCategories = seatSums.categories;
        result.weightedShowdowns = seatSums.pots.showdowns;
        player.equity =
            equityOf(seatSums.pots.showdowns, player.weightedWins, player.weightedTieShares);
        player.standardError = exact ? 0 : standardErrorOf(tally, seat);
        for (std::size_t j = 0; handEquities && j < s.hands.size(); ++j) {
            const std::size_t at = s.firstTally + j;
            const HandCounts& hand = tally.hands[at];
            const WeightedCounts handSums =
                weighted ? tally.weightedHands[at] : asWeighted<WeightedCounts>(hand);
            player.hands.push_back(
                {s.hands[j], s.weights[j], hand.showdowns, hand.wins, hand.tieShares,
                 handSums.showdowns, handSums.wins, handSums.tieShares,
                 equityOf(handSums.showdowns, handSums.wins, handSums.tieShares)});
        }
        result.players.push_back(std::move(player));
    }
    return result;
}

}  // namespace holdem::equity
