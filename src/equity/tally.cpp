// Adding tallies, and settling a showdown: the best strength wins, equal best strengths split.
#include "tally.h"

#include <algorithm>

namespace holdem::equity {

void Tally::add(const Tally& other) {
    for (std::size_t i = 0; i < hands.size(); ++i) {
        hands[i].showdowns += other.hands[i].showdowns;
        hands[i].wins += other.hands[i].wins;
        hands[i].tieShares += other.hands[i].tieShares;
    }
    for (std::size_t seat = 0; seat < categories.size(); ++seat) {
        for (std::size_t c = 0; c < kCategories; ++c)
            categories[seat][c] += other.categories[seat][c];
        squaredShares[seat] += other.squaredShares[seat];
    }
    showdowns += other.showdowns;
}

void settle(const Table& table, const std::size_t* hand, const std::uint32_t* strength,
            std::uint64_t count, Tally& tally) {
    const std::size_t seats = table.seats.size();
    const std::uint32_t best = *std::max_element(strength, strength + seats);
    const auto winners = static_cast<std::uint64_t>(std::count(strength, strength + seats, best));
    const std::uint64_t share = kPotShares / winners;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        HandTally& counts = tally.hands[table.seats[seat].firstTally + hand[seat]];
        counts.showdowns += count;
        tally.categories[seat][static_cast<std::size_t>(categoryIn(table, strength[seat]))] +=
            count;
        if (strength[seat] != best) continue;
        if (winners == 1) {
            counts.wins += count;
        } else {
            counts.tieShares += share * count;
        }
        tally.squaredShares[seat] += share * share * count;
    }
    tally.showdowns += count;
}

}  // namespace holdem::equity
