// Sets of ranks as bits of one word, and the straight they hold.
#pragma once

#include <bit>
#include <cstdint>

#include "cards/card.h"

namespace holdem {

// Bit 14 - r stands for rank r: the ace is bit 0 and the two bit 12, so the lowest set bit is the
// highest rank, found and removed without a search. Bit 13 is the ace again in ace-low runs.
using RankMask = std::uint32_t;

// The set that holds the one rank r (2 to 14).
constexpr RankMask rankBit(Rank rank) { return RankMask{1} << (kAce - rank); }

// The highest rank in a non-empty set.
constexpr Rank highestRank(RankMask ranks) { return kAce - std::countr_zero(ranks); }

// The set without its highest rank.
constexpr RankMask withoutHighest(RankMask ranks) { return ranks & (ranks - 1); }

// The top rank of the highest five consecutive ranks in the set, the ace counting high or low
// (5 for ace to five), or 0 when the set holds no five in a row.
constexpr Rank topOfStraight(RankMask ranks) {
    const RankMask withLowAce = ranks | (ranks & 1) << (kAce - 1);
    // Bit b of starts is set when bits b to b + 4 are all set: a run down from rank 14 - b.
    const RankMask starts = withLowAce & (withLowAce >> 1) & (withLowAce >> 2) &
                            (withLowAce >> 3) & (withLowAce >> 4);
    return starts == 0 ? 0 : highestRank(starts);
}

}  // namespace holdem
