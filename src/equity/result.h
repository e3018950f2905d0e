// The counts of a calculation turned into its result.
#pragma once

#include "holdem/equity/equity.h"
#include "setup.h"
#include "tally.h"

namespace holdem::equity {

// The result of the tally's counts: each player's wins, tie shares, categories and equity, a
// standard error unless `exact`, and each hand's figures when `handEquities`. `exact` says the
// counts are an exact count's, `stopped` that it was ended early.
EquityResult resultOf(const Setup& setup, const Tally& tally, bool exact, bool stopped,
                      bool handEquities);

}  // namespace holdem::equity
