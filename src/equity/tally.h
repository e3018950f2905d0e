// The counts of an equity calculation, and the settling of one showdown into them: the best
// strength wins, equal best strengths split the pot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "holdem/equity/equity.h"
#include "table.h"

namespace holdem::equity {

// What a player, or one hand of a player, met. Integer counts only, kept modulo 2^64, so that
// counts add up to the same totals in any order and a count may be taken away again.
struct Counts {
    std::uint64_t showdowns = 0;
    std::uint64_t wins = 0;
    std::uint64_t tieShares = 0;
    std::uint64_t squaredShares = 0;  // the sum of the squared pot shares won
    std::array<std::uint64_t, kCategories> categories{};

    void add(const Counts& other);
};

// The counts of every hand of every seat, at Seat::firstTally plus the hand's place.
struct Tally {
    explicit Tally(const Table& table) : hands(table.hands) {}

    void add(const Tally& other);

    std::vector<Counts> hands;
};

// The showdowns counted in a tally: those of the first seat's hands.
std::uint64_t showdownsOf(const Table& table, const Tally& tally);

// The pot shares of each of k players who tie, by k.
inline constexpr auto kSharesOfTie = [] {
    std::array<std::uint64_t, kMaxPlayers + 1> shares{};
    for (std::size_t k = 1; k <= kMaxPlayers; ++k) shares[k] = kPotShares / k;
    return shares;
}();

// A showdown taken `count` times (2^64 - 1 takes one away), seat i with the strength strength[i],
// counted into *counts[i].
inline void settle(const Table& table, const std::uint32_t* strength, std::uint64_t count,
                   Counts* const* counts) {
    const std::size_t seats = table.seats.size();
    std::uint32_t best = 0;
    std::size_t winners = 0;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        if (strength[seat] > best) {
            best = strength[seat];
            winners = 1;
        } else if (strength[seat] == best) {
            ++winners;
        }
    }
    const std::uint64_t share = kSharesOfTie[winners];
    for (std::size_t seat = 0; seat < seats; ++seat) {
        Counts& c = *counts[seat];
        c.showdowns += count;
        c.categories[static_cast<std::size_t>(categoryIn(table, strength[seat]))] += count;
        if (strength[seat] != best) continue;
        if (winners == 1) {
            c.wins += count;
        } else {
            c.tieShares += share * count;
        }
        c.squaredShares += share * share * count;
    }
}

}  // namespace holdem::equity
