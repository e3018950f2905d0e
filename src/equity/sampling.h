// Sampled equity: deals and boards drawn at random, in batches that each have a seed of their own.
#pragma once

#include "holdem/equity/equity.h"
#include "setup.h"
#include "tally.h"

namespace holdem::equity {

// The showdowns of one batch: the stopping rules are checked after each whole batch.
inline constexpr std::uint64_t kShowdownsPerBatch = 16'384;

// Samples into total until a stopping rule of the options holds, on the given number of threads:
// the batches counted are always the first ones, in order, so that the threads do not change the
// result. Returns false when the stop flag ended it. Throws std::invalid_argument for ranges that
// share a card in nearly every deal, with the advice to count exactly when `exactPossible`.
bool sampleShowdowns(const Setup& setup, unsigned threads, const EquityOptions& options,
                     bool exactPossible, Tally& total);

// The standard error of a seat's equity in a tally.
double standardErrorOf(const Tally& tally, std::size_t seat);

}  // namespace holdem::equity
