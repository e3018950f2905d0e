// The perfect hash that gives each multiset of ranks of one hand size a slot of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hand_key.h"
#include "holdem/eval/hand.h"

namespace holdem {

// There is a hash for each hand size from five cards to seven.
inline constexpr int kFewestCards = 5;
inline constexpr std::size_t kHandSizes = kCardsPerHand - kFewestCards + 1;

// A rank sum's row is its low thirteen bits, its column the bits above them.
inline constexpr int kHashRowBits = 13;
inline constexpr std::size_t kHashRows = std::size_t{1} << kHashRowBits;

// Numbers the multisets of ranks of hands of one size by their rank sums. Each row of sums lies
// at an offset of its own in one array of slots, where its columns fall on slots that no other
// row's take; a slot is then one small look-up and an addition away from its rank sum.
struct MultisetHash {
    // Places the rows of the multisets of `cards` ranks (5 to 7), the fullest row first, each at
    // the least offset that finds its slots free; about 30 milliseconds for seven cards, 5 for six
    // and 1 for five.
    explicit MultisetHash(int cards);

    // Two bytes each, so that the offsets take 16 KB: the rows leave few slots free between them,
    // so no offset comes near 2^16 (49,386 at most, for seven cards).
    std::array<std::uint16_t, kHashRows> offsetOfRow{};
    // Past every slot of a rank sum of up to seven cards or other codes.
    std::size_t slots = 0;

    // The slot of a rank sum: the multiset's own for a multiset of the hash's size, and below
    // `slots` for any sum of seven rank weights or fewer.
    std::size_t slotOf(std::uint32_t rankSum) const {
        return offsetOfRow[rankSum & (kHashRows - 1)] + std::size_t{rankSum >> kHashRowBits};
    }
};

// The hash of `Cards` ranks (5 to 7), placed at the first call, so that the tables that use it
// share its placing.
template <int Cards>
const MultisetHash& multisetHashOf() {
    static const MultisetHash hash(Cards);
    return hash;
}

}  // namespace holdem
