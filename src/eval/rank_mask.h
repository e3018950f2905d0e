// Sets of ranks, and counts of cards per rank, held in the four-bit fields of one word.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cards/card.h"

namespace holdem {

// Field 14 - r (bits 4 * (14 - r) to 4 * (14 - r) + 3) stands for rank r: as a set, its lowest
// bit marks the rank; as counts, it holds how many cards have the rank. The ace is field 0, so
// the lowest set bit is the highest rank, found and removed without a search. Field 13 repeats
// the ace in ace-low runs.
using RankMask = std::uint64_t;

inline constexpr RankMask kLowBitOfEveryField = 0x1111'1111'1111'1111;

// The set that holds the one rank r, for every r from 0 to 15; as counts, one card of rank r.
// Looked up rather than shifted, as the evaluator does it for every card several times.
inline constexpr auto kRankBits = [] {
    std::array<RankMask, 16> bits{};
    for (Rank rank = kTwo; rank <= kAce; ++rank) bits[rank] = RankMask{1} << 4 * (kAce - rank);
    return bits;
}();

// The set that holds the one rank r (2 to 14).
constexpr RankMask rankBit(Rank rank) {
    return kRankBits[static_cast<std::uint32_t>(rank) & 15];
}

// The highest rank in a non-empty set.
constexpr Rank highestRank(RankMask ranks) {
    return kAce - std::countr_zero(ranks) / 4;
}

// The set without its highest rank.
constexpr RankMask withoutHighest(RankMask ranks) {
    return ranks & (ranks - 1);
}

// The sets of ranks that occur at least once, twice, three times and four times.
struct RanksByCount {
    RankMask once;
    RankMask twice;
    RankMask thrice;
    RankMask fourTimes;
};

// Splits counts summed with rankBit (at most 4 a rank) by the bits of each field's count.
constexpr RanksByCount ranksByCount(RankMask counts) {
    const RankMask one = counts & kLowBitOfEveryField;
    const RankMask two = (counts >> 1) & kLowBitOfEveryField;
    const RankMask four = (counts >> 2) & kLowBitOfEveryField;
    return {one | two | four, two | four, four | (two & one), four};
}

// The top rank of the highest five consecutive ranks in the set, the ace counting high or low
// (5 for ace to five), or 0 when the set holds no five in a row.
constexpr Rank topOfStraight(RankMask ranks) {
    const RankMask withLowAce = ranks | (ranks & 1) << 4 * (kAce - 1);
    // Field f of starts is set when fields f to f + 4 are all set: a run down from rank 14 - f.
    const RankMask starts = withLowAce & (withLowAce >> 4) & (withLowAce >> 8) &
                            (withLowAce >> 12) & (withLowAce >> 16);
    return starts == 0 ? 0 : highestRank(starts);
}

}  // namespace holdem
