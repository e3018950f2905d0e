// The counts of an equity calculation, and the settling of one showdown into them: the best
// strength wins, equal best strengths split the pot.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "holdem/equity/equity.h"
#include "setup.h"

namespace holdem::equity {

// What one hand of a player met. Integer counts only, kept modulo 2^64, so that counts add up to
// the same totals in any order and a count may be taken away again.
struct HandCounts {
    std::uint64_t showdowns = 0;
    std::uint64_t wins = 0;
    std::uint64_t tieShares = 0;

    void add(const HandCounts& other) {
        showdowns += other.showdowns;
        wins += other.wins;
        tieShares += other.tieShares;
    }
};

// What a player met over all their hands, with the categories of their hands and the sum of the
// squared pot shares won.
struct SeatCounts {
    HandCounts pots;
    std::uint64_t squaredShares = 0;
    std::array<std::uint64_t, kCategories> categories{};

    void add(const SeatCounts& other);
};

// Counts with each showdown counted by its deal's weight.
struct WeightedCounts {
    double showdowns = 0;
    double wins = 0;
    double tieShares = 0;

    // Adds counts of a deal of the given weight.
    void add(const HandCounts& counts, double weight);
};

struct WeightedSeatCounts {
    WeightedCounts pots;
    std::array<double, kCategories> categories{};

    void add(const SeatCounts& counts, double weight);
};

// The counts of every hand of every seat, at Seat::firstTally plus the hand's place, and of every
// seat; and, when `weighted`, the same weighted, added deal by deal in an order of the caller's.
struct Tally {
    Tally(const Setup& setup, bool weighted)
        : hands(setup.handCount),
          seats(setup.seats.size()),
          weightedHands(weighted ? setup.handCount : 0),
          weightedSeats(weighted ? setup.seats.size() : 0) {}

    // Adds the integer counts of another tally, which has no weighted ones.
    void add(const Tally& other);

    std::vector<HandCounts> hands;
    std::vector<SeatCounts> seats;
    std::vector<WeightedCounts> weightedHands;
    std::vector<WeightedSeatCounts> weightedSeats;
};

// The pot shares of each of k players who tie, and their squares, by k.
inline constexpr auto kSharesOfTie = [] {
    std::array<std::uint64_t, kMaxPlayers + 1> shares{};
    for (std::size_t k = 1; k <= kMaxPlayers; ++k) shares[k] = kPotShares / k;
    return shares;
}();
inline constexpr auto kSquaredSharesOfTie = [] {
    std::array<std::uint64_t, kMaxPlayers + 1> squares{};
    for (std::size_t k = 1; k <= kMaxPlayers; ++k) squares[k] = kSharesOfTie[k] * kSharesOfTie[k];
    return squares;
}();

// The showdowns of a piece of work by their outcome: how many had each set of winners (bit s for
// seat s), and at each seat how many its best hand was of each category. A showdown adds to one
// cell of winners, and each seat's wins and pot shares follow from the cells once, at the end.
class Outcomes {
  public:
    explicit Outcomes(std::size_t seats) : winners_(std::size_t{1} << seats), categories_(seats) {}

    // A showdown taken `count` times (2^64 - 1 takes one away), seat i with the strength
    // strength[i], counted into these outcomes, and into *hands[i] unless hands is null.
    void settle(const std::uint32_t* strength, std::uint64_t count, HandCounts* const* hands) {
        const std::size_t seats = categories_.size();
        std::uint32_t best = 0;
        std::size_t won = 0;
        for (std::size_t seat = 0; seat < seats; ++seat) {
            const std::size_t bit = std::size_t{1} << seat;
            if (strength[seat] > best) {
                best = strength[seat];
                won = bit;
            } else if (strength[seat] == best) {
                won |= bit;
            }
            categories_[seat][static_cast<std::size_t>(uncheckedCategoryOf(strength[seat]))] +=
                count;
        }
        winners_[won] += count;
        if (hands == nullptr) return;
        const auto ways = static_cast<std::size_t>(std::popcount(won));
        for (std::size_t seat = 0; seat < seats; ++seat) {
            HandCounts pots;
            pots.showdowns = count;
            if ((won >> seat & 1U) != 0 && ways == 1) {
                pots.wins = count;
            } else if ((won >> seat & 1U) != 0) {
                pots.tieShares = kSharesOfTie[ways] * count;
            }
            hands[seat]->add(pots);
        }
    }

    // Adds the counts of each seat, seats[s] for seat s, and empties the outcomes.
    void moveInto(SeatCounts* seats);

  private:
    std::vector<std::uint64_t> winners_;
    std::vector<std::array<std::uint64_t, kCategories>> categories_;
};

}  // namespace holdem::equity
