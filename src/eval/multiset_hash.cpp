// The placing of the rows of rank sums, by first fit.
#include "multiset_hash.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

#include "holdem/cards/card.h"
#include "rank_multisets.h"

namespace holdem {

namespace {

// Which slots the rows placed so far take, 64 to a word.
class TakenSlots {
  public:
    void take(std::size_t slot) {
        if (slot / 64 >= words_.size()) words_.resize(slot / 64 + 1);
        words_[slot / 64] |= std::uint64_t{1} << slot % 64;
    }

    // Bit i set when the slots at offset + i + column are free for every column.
    std::uint64_t freeOffsets(const std::vector<std::uint32_t>& columns, std::size_t offset) const {
        std::uint64_t free = ~std::uint64_t{0};
        for (const std::uint32_t column : columns) {
            free &= ~takenFrom(offset + column);
            if (free == 0) break;
        }
        return free;
    }

  private:
    // Bit i set when the slot at first + i is taken.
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
    std::vector<std::vector<std::uint32_t>> columnsOfRow(kHashRows);
    forEachRankMultiset(cards, [&](const RankMultiset& multiset) {
        columnsOfRow[multiset.rankSum & (kHashRows - 1)].push_back(multiset.rankSum >>
                                                                   kHashRowBits);
    });
    std::vector<std::size_t> order(kHashRows);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return columnsOfRow[a].size() > columnsOfRow[b].size();
    });

    // Each row takes the least offset that finds all its slots free, tried 64 at a time.
    TakenSlots taken;
    for (const std::size_t row : order) {
        const std::vector<std::uint32_t>& columns = columnsOfRow[row];
        if (columns.empty()) break;
        std::size_t offset = 0;
        std::uint64_t free = 0;
        while ((free = taken.freeOffsets(columns, offset)) == 0) offset += 64;
        offset += static_cast<std::size_t>(std::countr_zero(free));
        offsetOfRow[row] = static_cast<std::uint16_t>(offset);
        for (const std::uint32_t column : columns) taken.take(offset + column);
    }

    const std::uint32_t mostOfSevenCodes = kRankWeights.back() * kCardsPerHand;
    const std::uint16_t mostOffset = *std::max_element(offsetOfRow.begin(), offsetOfRow.end());
    slots = std::size_t{mostOffset} + (mostOfSevenCodes >> kHashRowBits) + 1;
}

}  // namespace holdem
