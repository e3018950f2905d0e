// The fourteen-slot hand array that carries the seven cards into the evaluator and its verdict out.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "holdem/cards/card.h"

namespace holdem {

// Slot 0 holds the HandCategory, slots 1 to 6 the values that describe the hand, and slots 7 to
// 13 the seven cards: codes on entry; on return codes for a flush or straight flush, else ranks.
using Hand = std::array<std::int32_t, 14>;

inline constexpr int kCategorySlot = 0;
inline constexpr int kFirstCardSlot = 7;
inline constexpr int kLastCardSlot = 13;

namespace detail {

// Each valid card is one bit of a 64-bit set, placed so that the bits stand in the order of the
// codes: bit 16 * (suit - 1) + rank. Every other number below 512 has no bit, so that a set of
// seven entries is seven bits exactly when they are seven distinct cards. 512 entries of 8 bytes.
inline constexpr auto kCardBitOfCode = [] {
    std::array<std::uint64_t, 512> bits{};
    for (CardCode code : kAllCards)
        bits[static_cast<std::size_t>(code)] = std::uint64_t{1}
                                               << (16 * (suitOf(code) - 1) + rankOf(code));
    return bits;
}();

// The code of each card's bit; 64 entries of 4 bytes.
inline constexpr auto kCodeOfBit = [] {
    std::array<CardCode, 64> codes{};
    for (CardCode code : kAllCards)
        codes[static_cast<std::size_t>(
            std::countr_zero(kCardBitOfCode[static_cast<std::size_t>(code)]))] = code;
    return codes;
}();

// The number of the lowest bit of a set that is known not to be empty, so that no test for the
// empty set is made.
inline unsigned lowestBit(std::uint64_t set) {
#if defined(__GNUC__)
    if (set == 0) __builtin_unreachable();
#endif
    return static_cast<unsigned>(std::countr_zero(set));
}

// Sorts slots 7 to 13 when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct valid
// cards, as in every evaluation, and returns true; otherwise returns false and changes nothing.
// The cards become bits of a set, and reading its bits from the lowest up yields them in order,
// with no comparison that a branch could mispredict.
[[gnu::always_inline]] inline bool sortSevenCards(Hand& hand) {
    // Tested slot by slot: the caller has just stored them one by one, and a wider load of what
    // narrower stores wrote stalls.
    std::int32_t front = 0;
#pragma GCC unroll 7
    for (std::size_t slot = 0; slot < kFirstCardSlot; ++slot) front |= hand[slot];
    std::uint32_t allCodes = 0;  // a negative code or one above 511 sets a bit from 9 up here
    // Unrolled, as seven scalar steps beat the compiler's vector version of these loops.
#pragma GCC unroll 7
    for (std::size_t slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        allCodes |= static_cast<std::uint32_t>(hand[slot]);
    }
    if (front != 0 || allCodes >= 512) return false;
    std::uint64_t cards = 0;
#pragma GCC unroll 7
    for (std::size_t slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot)
        cards |= kCardBitOfCode[static_cast<std::uint32_t>(hand[slot])];
    // Seven distinct cards are seven bits: taking away the six lowest leaves exactly one. This
    // also turns away numbers that are not cards and repeated cards, which give fewer bits.
    std::array<std::uint64_t, 7> rest{cards};
    for (std::size_t i = 1; i < 7; ++i) rest[i] = rest[i - 1] & (rest[i - 1] - 1);
    if (rest[6] == 0 || (rest[6] & (rest[6] - 1)) != 0) return false;
    for (std::size_t i = 0; i < 7; ++i) hand[kFirstCardSlot + i] = kCodeOfBit[lowestBit(rest[i])];
    return true;
}

// Sorts all 14 slots ascending, whatever they hold.
void sortAllSlots(Hand& hand);

}  // namespace detail

// Sorts all 14 slots ascending, in place. Fast, and inline so that the sorted cards can stay in
// registers for what follows, when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct
// valid cards, as in every evaluation.
[[gnu::always_inline]] inline void sortHand(Hand& hand) {
    if (!detail::sortSevenCards(hand)) detail::sortAllSlots(hand);
}

}  // namespace holdem
