// The strength of the kinds of starting hand: the rule, and its table as the generator wrote it.
#include "kind_equity.h"

#include "holdem/cards/card_text.h"
#include "holdem/equity/equity.h"
#include "holdem/equity/range.h"

namespace holdem::equity {

namespace {

// The high and low 64 bits of a product of two 64-bit numbers, from their 32-bit halves, for an
// exact comparison on any compiler.
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
    bool operator>(const Wide& other) const {
        return high != other.high ? high > other.high : low > other.low;
    }
};

Wide product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t mask = 0xffff'ffff;
    const std::uint64_t ll = (a & mask) * (b & mask);
    const std::uint64_t lh = (a & mask) * (b >> 32);
    const std::uint64_t hl = (a >> 32) * (b & mask);
    const std::uint64_t hh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (ll >> 32) + (lh & mask) + (hl & mask);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & mask)};
}

}  // namespace

std::vector<KindEquity> everyKind() {
    std::vector<KindEquity> kinds;
    const auto character = [](Rank rank) {
        return kRankCharacters[static_cast<std::size_t>(rank - kTwo)];
    };
    for (Rank rank = kAce; rank >= kTwo; --rank) kinds.push_back({std::string(2, character(rank))});
    for (Rank first = kAce; first > kTwo; --first) {
        for (Rank second = first - 1; second >= kTwo; --second) {
            for (const char* suffix : {"s", "o"})
                kinds.push_back({std::string{character(first), character(second)} + suffix});
        }
    }
    return kinds;
}

KindEquity kindEquityOf(const std::string& kind, unsigned threads) {
    EquityOptions options;
    options.method = EquityMethod::Exact;
    options.threads = threads;
    const EquityResult result = calculateEquity({{parseRange(kind).front()}, parseRange("random")},
                                                std::vector<CardCode>{}, {}, options);
    const PlayerEquity& player = result.players.front();
    return {kind, player.wins * kPotShares + player.tieShares, result.showdowns};
}

bool stronger(const KindEquity& a, const KindEquity& b) {
    return product(a.shares, b.showdowns) > product(b.shares, a.showdowns);
}

const std::array<KindEquity, kKinds>& kindsByStrength() {
    static const std::array<KindEquity, kKinds> kinds = {{
#include "kind_order.inc"
    }};
    return kinds;
}

}  // namespace holdem::equity
