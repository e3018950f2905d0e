// The counts of an equity calculation, and the settling of one showdown into them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "holdem/equity/equity.h"
#include "table.h"

namespace holdem::equity {

struct HandTally {
    std::uint64_t showdowns = 0;
    std::uint64_t wins = 0;
    std::uint64_t tieShares = 0;
};

// Integer counts only, so that tallies add up to the same totals in any order.
struct Tally {
    explicit Tally(const Table& table)
        : hands(table.hands), categories(table.seats.size()), squaredShares(table.seats.size()) {}

    void add(const Tally& other);

    std::vector<HandTally> hands;  // by Seat::firstTally plus the hand's place
    std::vector<std::array<std::uint64_t, kCategories>> categories;  // by seat
    std::vector<std::uint64_t> squaredShares;  // by seat: the sum of the squared pot shares won
    std::uint64_t showdowns = 0;
};

// A showdown taken `count` times (modulo 2^64, so that a count of 2^64 - 1 takes one away): seat i
// holds its hand hand[i] with the strength strength[i].
void settle(const Table& table, const std::size_t* hand, const std::uint32_t* strength,
            std::uint64_t count, Tally& tally);

}  // namespace holdem::equity
