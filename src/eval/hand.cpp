// Sorting the hand array.
#include "eval/hand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "cards/card.h"

namespace holdem {

namespace {

// Each valid card is one bit of a 64-bit set, placed so that the bits stand in the order of the
// codes: bit 16 * (suit - 1) + rank. Bit 0, which no card uses, stands for every other number
// below 512.
constexpr std::uint64_t kNoCard = 1;

constexpr auto kBitOfCode = [] {
    std::array<std::uint8_t, 512> bits{};
    for (Suit suit = kHearts; suit <= kSpades; ++suit) {
        for (Rank rank = kTwo; rank <= kAce; ++rank) {
            bits[makeCard(suit, rank)] = static_cast<std::uint8_t>(16 * (suit - 1) + rank);
        }
    }
    return bits;
}();

constexpr auto kCodeOfBit = [] {
    std::array<std::int16_t, 64> codes{};
    for (Suit suit = kHearts; suit <= kSpades; ++suit) {
        for (Rank rank = kTwo; rank <= kAce; ++rank) {
            const CardCode code = makeCard(suit, rank);
            codes[kBitOfCode[code]] = static_cast<std::int16_t>(code);
        }
    }
    return codes;
}();

// Sorts slots 7 to 13 when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct valid
// cards, as in every evaluation, and returns true; otherwise returns false and changes nothing.
// The cards become bits of a set, and reading its bits from the lowest up yields them in order,
// with no comparison that a branch could mispredict.
bool sortSevenCards(Hand& hand) {
    // Slot by slot, so that each read matches the write that filled the slot: a wider read of
    // slots just written one by one waits until they reach the cache.
    if (!std::all_of(hand.begin(), hand.begin() + kFirstCardSlot,
                     [](std::int32_t value) { return value == 0; })) {
        return false;
    }
    std::uint32_t allCodes = 0;  // a negative code or one above 511 sets a bit from 9 up here
    std::array<std::uint64_t, 7> bits{};
    for (int i = 0; i < 7; ++i) {
        const auto code = static_cast<std::uint32_t>(hand[kFirstCardSlot + i]);
        allCodes |= code;
        bits[i] = std::uint64_t{1} << kBitOfCode[code & 511];
    }
    // Joined as a tree rather than one after another, so that the set is ready sooner.
    std::uint64_t cards = (bits[0] | bits[1]) | (bits[2] | bits[3]) | ((bits[4] | bits[5]) | bits[6]);
    // Seven distinct cards set seven bits, so removing the six lowest must leave exactly one; a
    // repeated card sets fewer.
    std::uint64_t last = cards;
    for (int i = 0; i < 6; ++i) last &= last - 1;
    const bool sevenCards = (cards & kNoCard) == 0 && last != 0 && (last & (last - 1)) == 0;
    if (allCodes >= 512 || !sevenCards) return false;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        hand[slot] = kCodeOfBit[std::countr_zero(cards)];
        cards &= cards - 1;
    }
    return true;
}

}  // namespace

void sortHand(Hand& hand) {
    if (!sortSevenCards(hand)) std::sort(hand.begin(), hand.end());
}

}  // namespace holdem
