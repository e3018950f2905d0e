// Sets of ranks as bits of one word, and the straight they hold.
#pragma once

#include <bit>
#include <cstdint>

#include "cards/card.h"

namespace holdem {

// Bit r stands for rank r (2 to 14); bits 0 and 1 and those above 14 are never set by a rank.
using RankMask = std::uint32_t;

// The set that holds the one rank r (2 to 14).
constexpr RankMask rankBit(Rank rank) { return RankMask{1} << rank; }

// The highest rank in a non-empty set.
constexpr Rank highestRank(RankMask ranks) { return std::bit_width(ranks) - 1; }

// The top rank of the highest five consecutive ranks in the set, the ace counting high or low
// (5 for ace to five), or 0 when the set holds no five in a row.
constexpr Rank topOfStraight(RankMask ranks) {
    // Repeating the ace in bit 1 lets ace to five be found as the run from bit 1 to bit 5.
    const RankMask withLowAce = ranks | ((ranks >> kAce) & 1) << 1;
    // Bit r of starts is set when ranks r to r + 4 are all present.
    const RankMask starts = withLowAce & (withLowAce >> 1) & (withLowAce >> 2) &
                            (withLowAce >> 3) & (withLowAce >> 4);
    return starts == 0 ? 0 : highestRank(starts) + 4;
}

}  // namespace holdem
