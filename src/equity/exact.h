// Exact equity: every completion of the board with every deal of the players' hands.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "holdem/equity/equity.h"
#include "setup.h"
#include "tally.h"

namespace holdem::equity {

// A deal: the place of each seat's hand in its range.
using Deal = std::array<std::uint16_t, kMaxPlayers>;

// The deals of a setup, in classes whose deals a change of suits that keeps the board and the dead
// cards maps onto one another, and which thus have the same counts.
struct DealClasses {
    std::vector<Deal> deals;
    std::vector<std::size_t> classOfDeal;
    std::vector<std::size_t> standing;  // the deal that stands for each class
    std::vector<std::array<Suit, kSuits>> changes;
};

// The number of deals of a setup, shared cards and all: an upper bound of the deals.
double dealsOf(const Setup& setup);

// The changes of suits, as the new suit of each, that leave the board and the dead cards as they
// are: those that map a class's deals onto one another.
std::vector<std::array<Suit, kSuits>> suitChangesOf(const Setup& setup);

// Every deal of the setup: each seat's hand by its place, no two sharing a card, in the order of
// the seats' hands; assumes dealsOf(setup) <= kMostExactDeals. Reports a fraction done of 0 now
// and then, and returns no deal once the stop flag, when given, is set (stopDuringSetUp).
std::vector<Deal> everyDeal(const Setup& setup, const EquityOptions& options);

// Every deal of the setup in its class; assumes dealsOf(setup) <= kMostExactDeals. Reports a
// fraction done of 0 now and then, and returns no class once the stop flag, when given, is set
// (stopDuringSetUp).
DealClasses classesOf(const Setup& setup, const EquityOptions& options);

// The most bytes that classesOf holds for a number of deals, and that counting holds beside the
// deals for a number of classes.
double dealBytes(double deals);
double countBytes(const Setup& setup, double classes);

// The seconds that counting every showdown is estimated to take on the given threads. The rule:
// each class of deals costs one operation for each seat and each piece of a board, where the
// pieces are the multisets of ranks that complete the board and the completions that give
// someone a flush, taken as kFlushBoardShare of all; the threads share the operations evenly.
double exactSeconds(const Setup& setup, double classes, unsigned threads);
// The share of a board's completions that give some player a flush, as the estimate takes it.
inline constexpr double kFlushBoardShare = 0.05;
// The operations a thread does in a second, as measured on the machine of the README's speed
// tables. On a machine that counts k times slower, an estimate of a second takes k seconds.
inline constexpr double kExactOperationsPerSecond = 1.3e8;
// The least work, in seconds by exactSeconds, that pays for a thread of its own: starting and
// joining one costs more than a small count, so that a count too small to give each thread this
// much runs on fewer threads, the smallest on the calling thread alone.
inline constexpr double kLeastSecondsOfThread = 2e-4;

// Counts every showdown of the classes' deals into total, on the given number of threads. Returns
// false when the stop token ended it first, with total holding only the deals whose every board
// was counted.
bool countEveryShowdown(const Setup& setup, const DealClasses& classes, unsigned threads,
                        const EquityOptions& options, Tally& total);

}  // namespace holdem::equity
