// Adding counts.
#include "tally.h"

namespace holdem::equity {

void Counts::add(const Counts& other) {
    showdowns += other.showdowns;
    wins += other.wins;
    tieShares += other.tieShares;
    squaredShares += other.squaredShares;
    for (std::size_t c = 0; c < kCategories; ++c) categories[c] += other.categories[c];
}

void Tally::add(const Tally& other) {
    for (std::size_t i = 0; i < hands.size(); ++i) hands[i].add(other.hands[i]);
}

std::uint64_t showdownsOf(const Table& table, const Tally& tally) {
    std::uint64_t showdowns = 0;
    for (std::size_t j = 0; j < table.seats[0].hands.size(); ++j)
        showdowns += tally.hands[table.seats[0].firstTally + j].showdowns;
    return showdowns;
}

}  // namespace holdem::equity
