// Exact equity: every completion of the board with every deal of the players' hands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "holdem/equity/equity.h"
#include "table.h"
#include "tally.h"

namespace holdem::equity {

// A deal: the place of each seat's hand in its range.
using Deal = std::array<std::uint16_t, kMaxPlayers>;

// The deals of a table, in classes whose deals a change of suits that keeps the board and the dead
// cards maps onto one another, and which thus have the same counts.
struct DealClasses {
    std::vector<Deal> deals;
    std::vector<std::size_t> classOfDeal;
    std::vector<std::size_t> standing;  // the deal that stands for each class
    std::vector<std::array<Suit, kSuits>> changes;
};

// The number of deals of a table, shared cards and all: an upper bound of the deals.
double dealsOf(const Table& table);

// The most deals classesOf is given, as it holds every one of them in memory at once.
inline constexpr double kMostDeals = 1e7;

// The changes of suits, as the new suit of each, that leave the board and the dead cards as they
// are: those that map a class's deals onto one another.
std::vector<std::array<Suit, kSuits>> suitChangesOf(const Table& table);

// Every deal of the table in its class; assumes dealsOf(table) <= kMostDeals.
DealClasses classesOf(const Table& table);

// The seconds that counting every showdown is estimated to take on the given threads, from the
// number of classes, the seats and the boards, at kExactOperationsPerSecond on each.
double exactSeconds(const Table& table, double classes, unsigned threads);
inline constexpr double kExactOperationsPerSecond = 1.3e8;

// Counts every showdown of the classes' deals into total, on the given number of threads. Returns
// false when the stop token ended it first, with total holding only the deals whose every board
// was counted.
bool countEveryShowdown(const Table& table, const DealClasses& classes, unsigned threads,
                        const EquityOptions& options, Tally& total);

}  // namespace holdem::equity
