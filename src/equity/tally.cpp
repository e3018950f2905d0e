// Adding counts.
#include "tally.h"

namespace holdem::equity {

void SeatCounts::add(const SeatCounts& other) {
    pots.add(other.pots);
    squaredShares += other.squaredShares;
    for (std::size_t c = 0; c < kCategories; ++c) categories[c] += other.categories[c];
}

void Outcomes::moveInto(SeatCounts* seats) {
    std::uint64_t showdowns = 0;
    for (std::size_t won = 1; won < winners_.size(); ++won) {
        const std::uint64_t count = winners_[won];
        showdowns += count;
        const auto ways = static_cast<std::size_t>(std::popcount(won));
        for (std::size_t seat = 0; seat < categories_.size(); ++seat) {
            if ((won >> seat & 1U) == 0) continue;
            SeatCounts& counts = seats[seat];
            if (ways == 1) {
                counts.pots.wins += count;
            } else {
                counts.pots.tieShares += kSharesOfTie[ways] * count;
            }
            counts.squaredShares += kSquaredSharesOfTie[ways] * count;
        }
        winners_[won] = 0;
    }
    for (std::size_t seat = 0; seat < categories_.size(); ++seat) {
        seats[seat].pots.showdowns += showdowns;
        for (std::size_t c = 0; c < kCategories; ++c)
            seats[seat].categories[c] += categories_[seat][c];
        categories_[seat] = {};
    }
}

void WeightedCounts::add(const HandCounts& counts, double weight) {
    showdowns += static_cast<double>(counts.showdowns) * weight;
    wins += static_cast<double>(counts.wins) * weight;
    tieShares += static_cast<double>(counts.tieShares) * weight;
}

void WeightedSeatCounts::add(const SeatCounts& counts, double weight) {
    pots.add(counts.pots, weight);
    for (std::size_t c = 0; c < kCategories; ++c)
        categories[c] += static_cast<double>(counts.categories[c]) * weight;
}

void Tally::add(const Tally& other) {
    for (std::size_t i = 0; i < hands.size(); ++i) hands[i].add(other.hands[i]);
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i].add(other.seats[i]);
}

}  // namespace holdem::equity
