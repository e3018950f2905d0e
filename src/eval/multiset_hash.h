// The placing of the perfect hash that gives each multiset of ranks of one hand size a cell of its
// own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "holdem/eval/detail/tables.h"

namespace holdem {

// Numbers the multisets of ranks of hands of one size by their rank sums. Each row of sums starts
// at a cell of its own in one array of cells, where its sums fall on cells that no other row's
// take; a cell is then one small look-up and an addition away from its rank sum.
struct MultisetHash {
    // Places the rows of the multisets of `cards` ranks (5 to 7), the fullest row first, each at
    // the least first cell that finds its cells free.
    explicit MultisetHash(int cards);

    // Two bytes each: the rows leave few cells free between them, so no first cell comes near
    // 2^16.
    std::array<std::uint16_t, detail::kCellRows> firstCellOfRow{};
    // Past every cell of a rank sum of as many codes as the hash has cards, cards or not.
    std::size_t cells = 0;

    // The cell of a rank sum: the multiset's own for a multiset of the hash's size.
    std::size_t cellOf(std::uint32_t rankSum) const {
        return firstCellOfRow[rankSum & (detail::kCellRows - 1)] +
               std::size_t{rankSum >> detail::kCellRowBits};
    }
};

}  // namespace holdem
