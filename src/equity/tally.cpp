// Adding counts.
#include "tally.h"

namespace holdem::equity {

void SeatCounts::add(const SeatCounts& other) {
    pots.add(other.pots);
    squaredShares += other.squaredShares;
    for (std::size_t c = 0; c < kCategories; ++c) categories[c] += other.categories[c];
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
