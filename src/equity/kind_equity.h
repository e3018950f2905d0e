// The strength of a kind of starting hand, by which a range's percentages are taken: its exact
// equity before the flop against one random hand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace holdem::equity {

inline constexpr std::size_t kKinds = 169;

// A kind ("AA", "AKs", "AKo") with the pot shares its hands win (in kPotShares of a pot) over
// their showdowns before the flop against one random hand; every hand of a kind has the same.
struct KindEquity {
    std::string kind;
    std::uint64_t shares = 0;
    std::uint64_t showdowns = 0;
};

// Every kind, without figures: the pairs from AA down, then for each first rank from the ace
// down its suited and offsuit kinds from the highest second rank down.
std::vector<KindEquity> everyKind();

// The figures of a kind, by the exact count of one of its hands against "random" on `threads`
// threads (0 for every CPU the process may use).
KindEquity kindEquityOf(const std::string& kind, unsigned threads);

// Whether a's equity is greater than b's, compared exactly.
bool stronger(const KindEquity& a, const KindEquity& b);

// The 169 kinds, strongest first, with their figures, as holdem_make_kind_order wrote them.
const std::array<KindEquity, kKinds>& kindsByStrength();

}  // namespace holdem::equity
