// The key of a hand: one sum over its cards that counts the cards of each rank and of each suit.
#pragma once

#include <bit>
#include <cstdint>

#include "holdem/cards/card.h"

namespace holdem {

// The sum over a hand's cards of their shares (keyShareOf) and kEmptyHandKey. Bits 0 to 15 hold a
// four-bit count per suit, hearts lowest, each starting at 3 so that five cards of a suit set the
// field's top bit; bits 16 to 31 hold the counts of the ranks 2 to 7 as the digits of a number in
// base 5 (the low part), bits 47 to 63 those of the ranks 8 to 14 (the high part). Each part is
// taken out by one shift, with no mask: the top bit ends the high part, and a 32-bit word the low
// one, which seven codes, cards or not, keep below 2^15.
using HandKey = std::uint64_t;

inline constexpr HandKey kEmptyHandKey = 0x3333;
inline constexpr HandKey kFlushBits = 0x8888;
inline constexpr int kLowRanks = 6;   // 2 to 7
inline constexpr int kHighRanks = 7;  // 8 to 14
inline constexpr int kLowKeyShift = 16;
inline constexpr int kHighKeyShift = 47;

// A valid card's share of a key: one in its suit's count and one in its rank's base-5 digit.
constexpr HandKey keyShareOf(CardCode card) {
    const Rank rank = rankOf(card);
    const bool low = rank < kTwo + kLowRanks;
    const int position = low ? rank - kTwo : rank - kTwo - kLowRanks;
    HandKey digit = 1;
    for (int i = 0; i < position; ++i) digit *= 5;
    return digit << (low ? kLowKeyShift : kHighKeyShift) | HandKey{1}
                                                               << 4 * (suitOf(card) - kHearts);
}

// The low part of a key; below 2^16 for any key.
constexpr std::uint32_t lowPartOf(HandKey key) {
    return static_cast<std::uint32_t>(key) >> kLowKeyShift;
}

// The high part of a key; below 2^17 for any key.
constexpr std::uint32_t highPartOf(HandKey key) {
    return static_cast<std::uint32_t>(key >> kHighKeyShift);
}

// True when five or more cards of the key's hand share a suit.
constexpr bool hasFlush(HandKey key) {
    return (key & kFlushBits) != 0;
}

// The suit of which the key's hand holds five or more cards; assumes hasFlush(key).
constexpr Suit flushSuitOf(HandKey key) {
    return kHearts + std::countr_zero(key & kFlushBits) / 4;
}

}  // namespace holdem
