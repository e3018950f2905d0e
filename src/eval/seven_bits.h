// The seven members of a set of seven bits in ascending order, found from both ends at once.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace holdem {

// A set of bits 0 to 63 kept twice: as it is, and mirrored (bit b as bit 63 - b), so that its
// lowest and its highest members are both found with one count of trailing zeros.
struct BitSet64 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    void add(int bit) {
        low |= std::uint64_t{1} << bit;
        high |= (std::uint64_t{1} << 63) >> bit;
    }
};

// Writes the members of `set` in ascending order into `members` and returns true when it holds
// exactly seven; otherwise returns false and leaves `members` unspecified. The four lowest are
// taken from one end and the three highest from the other, side by side rather than in a row of
// seven, which halves the time until the last is known.
inline bool sevenInOrder(BitSet64 set, std::array<int, 7>& members) {
    for (int i = 0; i < 4; ++i) {
        members[i] = std::countr_zero(set.low);
        set.low &= set.low - 1;
    }
    for (int i = 6; i > 3; --i) {
        members[i] = 63 - std::countr_zero(set.high);
        set.high &= set.high - 1;
    }
    // With seven members, what remains above the four lowest starts at the third-highest.
    return set.low != 0 && std::countr_zero(set.low) == members[4];
}

}  // namespace holdem
