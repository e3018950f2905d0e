// The key of a hand: the layout that the evaluator's tables are made for.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "holdem/cards/card.h"
#include "holdem/cards/card_set.h"

namespace holdem::detail {

// The sum over a hand's cards of their shares (keyShareOf) and kEmptyHandKey. Bits 0 to 15 hold a
// four-bit count per suit, hearts lowest, each starting at 3 so that five cards of a suit set the
// field's top bit; bits 32 to 63 hold the rank sum, the sum of the cards' rank weights. Seven
// codes, cards or not, keep each count below 16 and the rank sum below 2^24, so no field spills
// into the next.
using HandKey = std::uint64_t;

// The weight of each rank, the two first: increasing weights that give any two multisets of seven
// ranks, at most four of a rank, different sums (a test checks every pair). So do two of five or
// of six ranks, as the same ranks added to both make two of seven.
inline constexpr std::array<std::uint32_t, kRanks> kRankWeights = {
    0, 1, 5, 22, 98, 453, 2'031, 8'698, 22'854, 83'661, 262'349, 636'345, 1'479'181};

inline constexpr HandKey kEmptyHandKey = 0x3333;
inline constexpr HandKey kFlushBits = 0x8888;
inline constexpr int kSuitCountBits = 4;
inline constexpr int kRankSumShift = 32;

// The entry of any integer in a table by code: the code itself for every card, some entry for
// anything else.
constexpr std::size_t codeIndexOf(CardCode code) {
    return static_cast<std::uint32_t>(code) & (kCodeTableSize - 1);
}

// The bit of the card of a code's table entry, the card whose share of a key the entry holds:
// cardBitOf(code) for every card, and for any other integer the same card that its key counts,
// so that a set and a key made of the same integers agree on their suits.
constexpr CardSet entryBitOf(CardCode code) {
    return kCardBitOfCode[codeIndexOf(code)];
}

// A valid card's share of a key: one in its suit's count and its rank's weight in the rank sum.
constexpr HandKey keyShareOf(CardCode card) {
    const auto weight = HandKey{kRankWeights[static_cast<std::size_t>(rankOf(card) - kTwo)]};
    return weight << kRankSumShift | HandKey{1} << kSuitCountBits * (suitOf(card) - kHearts);
}

// The rank sum of a key.
constexpr std::uint32_t rankSumOf(HandKey key) {
    return static_cast<std::uint32_t>(key >> kRankSumShift);
}

// True when five or more cards of the key's hand share a suit.
constexpr bool hasFlush(HandKey key) {
    return (key & kFlushBits) != 0;
}

// The suit of which the key's hand holds five or more cards; assumes hasFlush(key).
constexpr Suit flushSuitOf(HandKey key) {
    return kHearts + std::countr_zero(key & kFlushBits) / kSuitCountBits;
}

}  // namespace holdem::detail
