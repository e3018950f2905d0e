// A set of cards as the bits of one integer: the one layout of cards as bits in the project.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "holdem/cards/card.h"

namespace holdem {

// A set of cards: rank r of suit s is bit 16 * (s - 1) + r, so that a suit's ranks lie in 16 bits
// of their own; kNotACard stands for any integer that is not a card. The empty set is 0, and the
// union of two sets is their bitwise or.
using CardSet = std::uint64_t;
inline constexpr int kSuitBits = 16;
// Rank 15 of the spades, which no card has.
inline constexpr CardSet kNotACard = CardSet{1} << (kSuitBits * kSuits - 1);

// The ranks that a set holds of one suit: bit r - 2 for rank r.
using SuitRanks = std::uint32_t;
inline constexpr SuitRanks kAllRanks = (SuitRanks{1} << kRanks) - 1;

namespace detail {

// Every card code is below this, so that the bit of any integer is one look-up of the integer
// clamped to it.
inline constexpr std::size_t kCodeTableSize = 512;

// The rule of the layout, for any code.
constexpr CardSet cardBitByRule(CardCode code) {
    if (!isValidCard(code)) return kNotACard;
    return CardSet{1} << (kSuitBits * (suitOf(code) - kHearts) + rankOf(code));
}

// The rule's bit of each code below kCodeTableSize.
inline constexpr auto kCardBitOfCode = [] {
    std::array<CardSet, kCodeTableSize> bits{};
    for (std::size_t code = 0; code < bits.size(); ++code)
        bits[code] = cardBitByRule(static_cast<CardCode>(code));
    return bits;
}();

}  // namespace detail

// The set of one integer of any type: its card's bit for each of the 52 card codes, kNotACard for
// every other value, negative or beyond 32 bits included.
template <std::integral Integer>
constexpr CardSet cardBitOf(Integer value) {
    const auto index =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(value), detail::kCodeTableSize - 1);
    return detail::kCardBitOfCode[static_cast<std::size_t>(index)];
}

// The set with one integer more, as cardBitOf gives its bit.
constexpr CardSet withCard(CardSet set, CardCode code) {
    return set | cardBitOf(code);
}

// True when the set holds the card of the code; false for a code that is not a card.
constexpr bool holdsCard(CardSet set, CardCode code) {
    return (set & cardBitOf(code) & ~kNotACard) != 0;
}

// True when an integer that is not a card was added to the set.
constexpr bool holdsNonCard(CardSet set) {
    return (set & kNotACard) != 0;
}

// The number of cards in the set, not counting kNotACard.
constexpr int cardCount(CardSet set) {
    return std::popcount(set & ~kNotACard);
}

// The ranks that the set holds of a suit 1 to 4.
constexpr SuitRanks suitRanksOf(CardSet set, Suit suit) {
    return static_cast<SuitRanks>(set >> (kSuitBits * (suit - kHearts) + kTwo)) & kAllRanks;
}

}  // namespace holdem
