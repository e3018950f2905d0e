// The equity calculation: the setup made from the inputs, the method chosen, the counts turned
// into the result.
#include "holdem/equity/equity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "exact.h"
#include "holdem/equity/threads.h"
#include "result.h"
#include "sampling.h"
#include "setup.h"
#include "tally.h"

namespace holdem {

namespace {

// The longest that Automatic lets an exact count take, by its estimate (exactSeconds): on a
// machine slower than the estimate's, an exact count that Automatic chooses takes longer too.
constexpr double kAutomaticSeconds = 1;

// Refuses options that no calculation can follow.
void checkOptions(const EquityOptions& options) {
    const auto method = static_cast<int>(options.method);
    if (method < static_cast<int>(EquityMethod::Automatic) ||
        method > static_cast<int>(EquityMethod::Sampling))
        throw std::invalid_argument("equity: " + std::to_string(method) + " is not a method");
    if (!(options.targetStandardError >= 0))
        throw std::invalid_argument(
            "equity: the target standard error must be a number of 0 or more");
    if (options.timeLimit.count() < 0)
        throw std::invalid_argument("equity: the time limit must not be negative");
}

// Refuses an exact count whose memory, by its estimate, passes the options' bound.
void refuseOverBound(double bytes, double bound) {
    if (bytes <= bound) return;
    constexpr double kMegabyte = 1 << 20;
    throw std::invalid_argument("equity: an exact count of these ranges could hold " +
                                std::to_string(static_cast<std::uint64_t>(bytes / kMegabyte)) +
                                " MiB, more than the " +
                                std::to_string(static_cast<std::uint64_t>(bound / kMegabyte)) +
                                " MiB of maxExactBytes; sample them or raise the bound");
}

}  // namespace

EquityResult calculateEquity(const std::vector<std::vector<WeightedHand>>& ranges,
                             std::span<const CardCode> board, std::span<const CardCode> dead,
                             const EquityOptions& options) {
    checkOptions(options);
    const equity::Setup setup = equity::makeSetup(ranges, board, dead);
    const unsigned threads = threadsFor(options.threads, kMostThreads);
    const double deals = equity::dealsOf(setup);
    const auto bound = static_cast<double>(options.maxExactBytes);
    const bool countable = deals <= static_cast<double>(kMostExactDeals);
    if (options.method == EquityMethod::Exact) {
        if (!countable)
            throw std::invalid_argument("equity: the ranges give more than " +
                                        std::to_string(kMostExactDeals) +
                                        " deals to count exactly; sample them");
        refuseOverBound(equity::dealBytes(deals), bound);
    }
    bool exact = options.method == EquityMethod::Exact;
    if (options.method == EquityMethod::Automatic) {
        // Exact when the count is estimated to take at most kAutomaticSeconds and to fit the
        // bound of memory: first from the fewest classes the deals can fall into, then from the
        // classes they do fall into.
        const auto changes = static_cast<double>(equity::suitChangesOf(setup).size());
        exact = countable && equity::dealBytes(deals) <= bound &&
                equity::exactSeconds(setup, deals / changes, threads) <= kAutomaticSeconds;
    }
    equity::DealClasses classes;
    if (exact) {
        classes = equity::classesOf(setup, options);
        const auto counted = static_cast<double>(classes.standing.size());
        const double bytes = equity::dealBytes(deals) + equity::countBytes(setup, counted);
        if (options.method == EquityMethod::Automatic) {
            exact = equity::exactSeconds(setup, counted, threads) <= kAutomaticSeconds &&
                    bytes <= bound;
        } else {
            refuseOverBound(bytes, bound);
        }
    }
    equity::Tally tally(setup, exact && setup.weighted);
    // A stop before the counting begins leaves nothing counted, and the deals unclassed.
    if (equity::stopRequested(options.stop))
        return equity::resultOf(setup, tally, exact, true, options.handEquities);
    const bool finished = exact
                              ? equity::countEveryShowdown(setup, classes, threads, options, tally)
                              : equity::sampleShowdowns(setup, threads, options, countable, tally);
    return equity::resultOf(setup, tally, exact, !finished, options.handEquities);
}

EquityResult calculateEquity(const std::vector<std::vector<HoleCards>>& ranges,
                             std::span<const CardCode> board, std::span<const CardCode> dead,
                             const EquityOptions& options) {
    return calculateEquity(equity::withWeightOne(ranges), board, dead, options);
}

}  // namespace holdem
