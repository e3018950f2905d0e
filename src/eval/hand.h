// The fourteen-slot hand array that carries the seven cards into the evaluator and its verdict out.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "cards/card.h"
#include "eval/seven_bits.h"

namespace holdem {

// Slot 0 holds the HandCategory, slots 1 to 6 the values that describe the hand, and slots 7 to
// 13 the seven cards: codes on entry; on return codes for a flush or straight flush, else ranks.
using Hand = std::array<std::int32_t, 14>;

inline constexpr int kCategorySlot = 0;
inline constexpr int kFirstCardSlot = 7;
inline constexpr int kLastCardSlot = 13;

namespace detail {

// Each valid card is one bit of a 64-bit set, placed so that the bits stand in the order of the
// codes: bit 16 * (suit - 1) + rank. Bit 0, which no card uses, stands for every other number
// below 512.
inline constexpr std::uint64_t kNoCard = 1;

inline constexpr auto kBitOfCode = [] {
    std::array<std::uint8_t, 512> bits{};
    for (CardCode code : kAllCards) {
        bits[code] = static_cast<std::uint8_t>(16 * (suitOf(code) - 1) + rankOf(code));
    }
    return bits;
}();

inline constexpr auto kCodeOfBit = [] {
    std::array<std::int16_t, 64> codes{};
    for (CardCode code : kAllCards) codes[kBitOfCode[code]] = static_cast<std::int16_t>(code);
    return codes;
}();

// Sorts slots 7 to 13 when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct valid
// cards, as in every evaluation, and returns true; otherwise returns false and changes nothing.
// The cards become bits of a set, and reading its bits from the lowest up yields them in order,
// with no comparison that a branch could mispredict.
inline bool sortSevenCards(Hand& hand) {
    // Slot by slot, so that each read matches the write that filled the slot: a wider read of
    // slots just written one by one waits until they reach the cache.
    if (!std::all_of(hand.begin(), hand.begin() + kFirstCardSlot,
                     [](std::int32_t value) { return value == 0; })) {
        return false;
    }
    std::uint32_t allCodes = 0;  // a negative code or one above 511 sets a bit from 9 up here
    std::uint64_t cards = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const auto code = static_cast<std::uint32_t>(hand[slot]);
        allCodes |= code;
        cards |= std::uint64_t{1} << kBitOfCode[code & 511];
    }
    // A repeated card leaves fewer than seven bits.
    std::array<int, 7> bits{};
    const bool sevenCards = sevenInOrder(cards, bits) && (cards & kNoCard) == 0;
    if (allCodes >= 512 || !sevenCards) return false;
    for (int i = 0; i < 7; ++i) hand[kFirstCardSlot + i] = kCodeOfBit[bits[i]];
    return true;
}

// Sorts all 14 slots ascending, whatever they hold.
void sortAllSlots(Hand& hand);

}  // namespace detail

// Sorts all 14 slots ascending, in place. Fast, and inline so that the sorted cards can stay in
// registers for what follows, when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct
// valid cards, as in every evaluation.
inline void sortHand(Hand& hand) {
    if (!detail::sortSevenCards(hand)) detail::sortAllSlots(hand);
}

}  // namespace holdem
