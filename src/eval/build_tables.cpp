// The making of the evaluator's tables from its rules.
#include "build_tables.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "flush.h"
#include "multiset_hash.h"
#include "packed_slots.h"
#include "rank_groups.h"
#include "straight.h"

namespace holdem {

namespace {

using detail::Tables;

// Four bits a rank, enough for 2 to 14.
constexpr int kRankBits = 4;

// What decides a showdown, as one number: the category, then the deciding ranks in the order they
// are compared. Only values of one category are compared with one another by their ranks.
std::uint32_t showdownValue(HandCategory category, std::span<const Rank> deciding) {
    auto value = static_cast<std::uint32_t>(category);
    for (const Rank rank : deciding) value = value << kRankBits | static_cast<std::uint32_t>(rank);
    return value << kRankBits * (kFirstCardSlot - 1 - static_cast<int>(deciding.size()));
}

// The value of a classified hand without a flush: by kSlotLayout, slots 1 to 6 hold its deciding
// ranks in the order they are compared, and zero where the category has none.
std::uint32_t valueOfClass(const Hand& hand) {
    return showdownValue(static_cast<HandCategory>(hand[kCategorySlot]),
                         std::span(hand.data() + 1, kFirstCardSlot - 1));
}

// The value of the cards of one suit by the flush rule; zero for fewer than five cards.
std::uint32_t valueOfSuit(SuitRanks ranks) {
    const SuitedHand best = bestOfSuit(ranks);
    if (best.category == HighCard) return 0;
    const std::size_t deciding = best.category == StraightFlush ? 1 : best.ranks.size();
    return showdownValue(best.category, std::span(best.ranks.data(), deciding));
}

void fillKeyShares(Tables& tables) {
    tables.keyShareOfCode.fill(0);
    for (const CardCode card : kAllCards) {
        tables.keyShareOfCode[detail::codeIndexOf(card)] = detail::keyShareOf(card);
    }
}

}  // namespace

Hand classOfRanks(const RankMultiset& multiset) {
    Hand hand{};
    std::copy(multiset.ascending.begin(), multiset.ascending.begin() + multiset.cards,
              hand.end() - multiset.cards);
    if (!detectStraight(hand)) classifyRankGroups(hand);
    return hand;
}

std::unique_ptr<Tables> buildTables() {
    auto tables = std::make_unique<Tables>();
    fillKeyShares(*tables);

    // The showdown values by size and cell, and by suit ranks; the classes of seven ranks.
    std::array<std::vector<std::uint32_t>, detail::kHandSizes> valueOfCell;
    for (std::size_t size = 0; size < detail::kHandSizes; ++size) {
        const int cards = kBestHandCards + static_cast<int>(size);
        const MultisetHash hash(cards);
        if (hash.cells != detail::kCellsOfSize[size]) {
            throw std::logic_error("the hash of " + std::to_string(cards) + " cards needs " +
                                   std::to_string(hash.cells) + " cells");
        }
        tables->firstCellOfRow[size] = hash.firstCellOfRow;
        valueOfCell[size].resize(hash.cells);
        forEachRankMultiset(cards, [&](const RankMultiset& multiset) {
            const std::size_t cell = hash.cellOf(multiset.rankSum);
            const Hand hand = classOfRanks(multiset);
            valueOfCell[size][cell] = valueOfClass(hand);
            if (cards == kCardsPerHand) tables->slotsOfCell[cell] = packSlots(hand);
        });
    }
    std::vector<std::uint32_t> valueOfSuitRanks(tables->strengthOfSuitRanks.size());
    for (SuitRanks ranks = 0; ranks < valueOfSuitRanks.size(); ++ranks)
        valueOfSuitRanks[ranks] = valueOfSuit(ranks);

    // Strengths number the values that hands have, from 1 up, so that they fit in 16 bits and
    // equal hands share one; 0 is left for the cells that no hand has.
    std::vector<std::uint32_t> values(valueOfSuitRanks);
    for (const std::vector<std::uint32_t>& some : valueOfCell)
        values.insert(values.end(), some.begin(), some.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    values.erase(std::remove(values.begin(), values.end(), 0U), values.end());
    const auto strengthOf = [&](std::uint32_t value) -> std::uint16_t {
        if (value == 0) return 0;
        const auto position = std::lower_bound(values.begin(), values.end(), value);
        return static_cast<std::uint16_t>(position - values.begin() + 1);
    };
    std::transform(valueOfCell[0].begin(), valueOfCell[0].end(), tables->strengthOfCell5.begin(),
                   strengthOf);
    std::transform(valueOfCell[1].begin(), valueOfCell[1].end(), tables->strengthOfCell6.begin(),
                   strengthOf);
    std::transform(valueOfCell[2].begin(), valueOfCell[2].end(), tables->strengthOfCell7.begin(),
                   strengthOf);
    std::transform(valueOfSuitRanks.begin(), valueOfSuitRanks.end(),
                   tables->strengthOfSuitRanks.begin(), strengthOf);
    // A category's values are those below the next category's first.
    for (int category = 0; category < kCategories; ++category) {
        const auto next = std::lower_bound(values.begin(), values.end(),
                                           showdownValue(HandCategory{category + 1}, {}));
        tables->strongestOfCategory[static_cast<std::size_t>(category)] =
            static_cast<std::uint16_t>(next - values.begin());
    }
    return tables;
}

}  // namespace holdem
