// The counts of a calculation turned into its result.
#include "result.h"

#include <utility>

#include "sampling.h"

namespace holdem::equity {

namespace {

double equityOf(std::uint64_t showdowns, std::uint64_t wins, std::uint64_t tieShares) {
    if (showdowns == 0) return 0;
    return static_cast<double>(wins * kPotShares + tieShares) /
           (static_cast<double>(showdowns) * static_cast<double>(kPotShares));
}

}  // namespace

EquityResult resultOf(const Setup& setup, const Tally& tally, bool exact, bool stopped,
                      bool handEquities) {
    EquityResult result;
    result.method = exact ? EquityMethod::Exact : EquityMethod::Sampling;
    result.showdowns = tally.seats[0].pots.showdowns;
    result.exact = exact && !stopped;
    result.stopped = stopped;
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat) {
        const Seat& s = setup.seats[seat];
        const SeatCounts& counts = tally.seats[seat];
        PlayerEquity player;
        player.wins = counts.pots.wins;
        player.tieShares = counts.pots.tieShares;
        player.categories = counts.categories;
        player.equity = equityOf(result.showdowns, player.wins, player.tieShares);
        player.standardError = exact ? 0 : standardErrorOf(tally, seat);
        for (std::size_t j = 0; handEquities && j < s.hands.size(); ++j) {
            const HandCounts& hand = tally.hands[s.firstTally + j];
            player.hands.push_back({s.hands[j], hand.showdowns, hand.wins, hand.tieShares,
                                    equityOf(hand.showdowns, hand.wins, hand.tieShares)});
        }
        result.players.push_back(std::move(player));
    }
    return result;
}

}  // namespace holdem::equity
