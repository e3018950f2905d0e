// The key of a hand and the bit of a card: the layouts that the evaluator's tables are made for.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "holdem/cards/card.h"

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

// Every card code is below this, so that a code, masked, indexes the tables by code.
inline constexpr std::size_t kCodeTableSize = 512;

// The entry of any integer in a table by code: the code itself for every card, some entry for
// anything else.
constexpr std::size_t codeIndexOf(CardCode code) {
    return static_cast<std::uint32_t>(code) & (kCodeTableSize - 1);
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

// A set of cards is 64 bits, a suit's ranks in 16 of them: rank r of suit s is bit
// 16 * (s - 1) + r.
using CardSet = std::uint64_t;
inline constexpr int kSuitBits = 16;

// The ranks that a set of cards of one suit holds: bit r - 2 for rank r.
using SuitRanks = std::uint32_t;
inline constexpr SuitRanks kAllRanks = (SuitRanks{1} << kRanks) - 1;

// A valid card's bit in a set of cards.
constexpr CardSet cardBitOf(CardCode card) {
    return CardSet{1} << (kSuitBits * (suitOf(card) - kHearts) + rankOf(card));
}

// The ranks of one suit in a set of cards.
constexpr SuitRanks suitRanksOf(CardSet cards, Suit suit) {
    return static_cast<SuitRanks>(cards >> (kSuitBits * (suit - kHearts) + kTwo)) & kAllRanks;
}

}  // namespace holdem::detail
