// Exact equity: every completion of the board with every deal of the players' hands.
#pragma once

#include "holdem/equity/equity.h"
#include "table.h"
#include "tally.h"

namespace holdem::equity {

// The showdowns counted exactly, estimated from the sizes of the deck and the ranges, in units
// that exactOperationsPerSecond gives the speed of.
double exactOperations(const Table& table);
inline constexpr double kExactOperationsPerSecond = 1e8;

// Counts every showdown into total, on the given number of threads; returns false when the stop
// token ended it first, with total holding the boards counted by then.
bool countEveryShowdown(const Table& table, unsigned threads, const EquityOptions& options,
                        Tally& total);

}  // namespace holdem::equity
