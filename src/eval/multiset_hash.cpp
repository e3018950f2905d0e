// The placing of the rows of rank sums, by first fit.
#include "multiset_hash.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/eval/detail/hand_key.h"
#include "rank_multisets.h"

namespace holdem {

namespace {

// Which cells the rows placed so far take, 64 to a word.
class TakenCells {
  public:
    void take(std::size_t cell) {
        if (cell / 64 >= words_.size()) words_.resize(cell / 64 + 1);
        words_[cell / 64] |= std::uint64_t{1} << cell % 64;
    }

    // Bit i set when the cells at first + i + column are free for every column.
    std::uint64_t freeStarts(const std::vector<std::uint32_t>& columns, std::size_t first) const {
        std::uint64_t free = ~std::uint64_t{0};
        for (const std::uint32_t column : columns) {
            free &= ~takenFrom(first + column);
            if (free == 0) break;
        }
        return free;
    }

  private:
    // Bit i set when the cell at first + i is taken.
    std::uint64_t takenFrom(std::size_t first) const {
        const std::size_t word = first / 64;
        const unsigned shift = first % 64;
        if (word >= words_.size()) return 0;
        const std::uint64_t high =
            shift == 0 || word + 1 >= words_.size() ? 0 : words_[word + 1] << (64 - shift);
        return words_[word] >> shift | high;
    }

    std::vector<std::uint64_t> words_;
};

}  // namespace

MultisetHash::MultisetHash(int cards) {
    using detail::kCellRowBits;
    using detail::kCellRows;
    std::vector<std::vector<std::uint32_t>> columnsOfRow(kCellRows);
    forEachRankMultiset(cards, [&](const RankMultiset& multiset) {
        columnsOfRow[multiset.rankSum & (kCellRows - 1)].push_back(multiset.rankSum >>
                                                                   kCellRowBits);
    });
    std::vector<std::size_t> order(kCellRows);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return columnsOfRow[a].size() > columnsOfRow[b].size();
    });

    // Each row takes the least first cell that finds all its cells free, tried 64 at a time.
    TakenCells taken;
    for (const std::size_t row : order) {
        const std::vector<std::uint32_t>& columns = columnsOfRow[row];
        if (columns.empty()) break;
        std::size_t first = 0;
        std::uint64_t free = 0;
        while ((free = taken.freeStarts(columns, first)) == 0) first += 64;
        first += static_cast<std::size_t>(std::countr_zero(free));
        firstCellOfRow[row] = static_cast<std::uint16_t>(first);
        for (const std::uint32_t column : columns) taken.take(first + column);
    }

    const std::uint32_t mostOfCodes =
        detail::kRankWeights.back() * static_cast<std::uint32_t>(cards);
    const std::uint16_t last = *std::max_element(firstCellOfRow.begin(), firstCellOfRow.end());
    cells = std::size_t{last} + (mostOfCodes >> kCellRowBits) + 1;
}

}  // namespace holdem
