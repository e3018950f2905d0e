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
// codes: bit 16 * (suit - 1) + rank. kNoBit marks every other number below 512.
constexpr std::uint8_t kNoBit = 0xFF;

constexpr auto kBitOfCode = [] {
    std::array<std::uint8_t, 512> bits{};
    bits.fill(kNoBit);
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
            codes[kBitOfCode[makeCard(suit, rank)]] = static_cast<std::int16_t>(makeCard(suit, rank));
        }
    }
    return codes;
}();

// Sorts slots 7 to 13 when slots 0 to 6 are zero and slots 7 to 13 hold seven distinct valid
// cards, as in every evaluation, and returns true; otherwise returns false and changes nothing.
// The cards become bits of a set, and reading its bits from the lowest up yields them in order,
// with no comparison that a branch could mispredict.
bool sortSevenCards(Hand& hand) {
    std::uint32_t outside = 0;  // non-zero once a slot is not as described
    for (int slot = 0; slot < kFirstCardSlot; ++slot) {
        outside |= static_cast<std::uint32_t>(hand[slot]);
    }
    std::uint64_t cards = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        // A negative or large number sets the high bits of outside and is looked up harmlessly.
        const auto code = static_cast<std::uint32_t>(hand[slot]);
        const std::uint32_t bit = kBitOfCode[code & 511];
        outside |= (code >> 9) | (bit >> 6);
        cards |= std::uint64_t{1} << (bit & 63);
    }
    std::array<std::int32_t, 7> sorted{};
    for (std::int32_t& card : sorted) {
        card = kCodeOfBit[std::countr_zero(cards) & 63];
        cards &= cards - 1;
    }
    // Seven distinct cards set seven bits, so taking seven lowest bits must empty the set exactly;
    // a repeated card sets fewer, and then the last bit taken was not there.
    const bool seven = cards == 0 && sorted[6] != 0;
    if (outside != 0 || !seven) return false;
    std::copy(sorted.begin(), sorted.end(), hand.begin() + kFirstCardSlot);
    return true;
}

}  // namespace

void sortHand(Hand& hand) {
    if (!sortSevenCards(hand)) std::sort(hand.begin(), hand.end());
}

}  // namespace holdem
