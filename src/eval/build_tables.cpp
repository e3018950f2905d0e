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
// are compared. Only scores of one category are compared with one another by their ranks.
std::uint32_t showdownScore(HandCategory category, std::span<const Rank> deciding) {
    auto score = static_cast<std::uint32_t>(category);
    for (const Rank rank : deciding) score = score << kRankBits | static_cast<std::uint32_t>(rank);
    return score << kRankBits * (kFirstCardSlot - 1 - static_cast<int>(deciding.size()));
}

// The score of a classified hand without a flush: by kSlotLayout, slots 1 to 6 hold its deciding
// ranks in the order they are compared, and zero where the category has none.
std::uint32_t scoreOfSlots(const Hand& hand) {
    return showdownScore(static_cast<HandCategory>(hand[kCategorySlot]),
                         std::span(hand.data() + 1, kFirstCardSlot - 1));
}

// The score of the cards of one suit by the flush rule; zero for fewer than five cards.
std::uint32_t scoreOfSuit(SuitRanks ranks) {
    const SuitedHand best = bestOfSuit(ranks);
    if (best.category == HighCard) return 0;
    const std::size_t deciding = best.category == StraightFlush ? 1 : best.ranks.size();
    return showdownScore(best.category, std::span(best.ranks.data(), deciding));
}

void fillKeyShares(Tables& tables) {
    tables.keyShareOfCode.fill(0);
    for (const CardCode card : kAllCards) {
        tables.keyShareOfCode[detail::codeIndexOf(card)] = detail::keyShareOf(card);
    }
}

}  // namespace

Hand slotsOfRanks(const RankMultiset& multiset) {
    Hand hand{};
    std::copy(multiset.ascending.begin(), multiset.ascending.begin() + multiset.cards,
              hand.end() - multiset.cards);
    if (!detectStraight(hand)) classifyRankGroups(hand);
    return hand;
}

std::unique_ptr<Tables> buildTables() {
    auto tables = std::make_unique<Tables>();
    fillKeyShares(*tables);

    // The showdown scores by size and cell, and by suit ranks; the slots of seven ranks.
    std::array<std::vector<std::uint32_t>, detail::kHandSizes> scoreOfCell;
    for (std::size_t size = 0; size < detail::kHandSizes; ++size) {
        const int cards = kBestHandCards + static_cast<int>(size);
        const MultisetHash hash(cards);
        if (hash.cells != detail::kCellsOfSize[size]) {
            throw std::logic_error("the hash of " + std::to_string(cards) + " cards needs " +
                                   std::to_string(hash.cells) + " cells");
        }
        tables->firstCellOfRow[size] = hash.firstCellOfRow;
        scoreOfCell[size].resize(hash.cells);
        forEachRankMultiset(cards, [&](const RankMultiset& multiset) {
            const std::size_t cell = hash.cellOf(multiset.rankSum);
            const Hand hand = slotsOfRanks(multiset);
            scoreOfCell[size][cell] = scoreOfSlots(hand);
            if (cards == kCardsPerHand) tables->slotsOfCell[cell] = packSlots(hand);
        });
    }
    std::vector<std::uint32_t> scoreOfSuitRanks(tables->strengthOfSuitRanks.size());
    for (SuitRanks ranks = 0; ranks < scoreOfSuitRanks.size(); ++ranks)
        scoreOfSuitRanks[ranks] = scoreOfSuit(ranks);

    // Strengths number the scores that hands have, from 1 up, so that they fit in 16 bits and
    // equal hands share one; 0 is left for the cells that no hand has.
    std::vector<std::uint32_t> scores(scoreOfSuitRanks);
    for (const std::vector<std::uint32_t>& some : scoreOfCell)
        scores.insert(scores.end(), some.begin(), some.end());
    std::sort(scores.begin(), scores.end());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    scores.erase(std::remove(scores.begin(), scores.end(), 0U), scores.end());
    const auto strengthOf = [&](std::uint32_t score) -> std::uint16_t {
        if (score == 0) return 0;
        const auto position = std::lower_bound(scores.begin(), scores.end(), score);
        return static_cast<std::uint16_t>(position - scores.begin() + 1);
    };
    std::transform(scoreOfCell[0].begin(), scoreOfCell[0].end(), tables->strengthOfCell5.begin(),
                   strengthOf);
    std::transform(scoreOfCell[1].begin(), scoreOfCell[1].end(), tables->strengthOfCell6.begin(),
                   strengthOf);
    std::transform(scoreOfCell[2].begin(), scoreOfCell[2].end(), tables->strengthOfCell7.begin(),
                   strengthOf);
    std::transform(scoreOfSuitRanks.begin(), scoreOfSuitRanks.end(),
                   tables->strengthOfSuitRanks.begin(), strengthOf);
    // A category's scores are those below the next category's first; the numbers that are no
    // strength keep category 0.
    tables->categoryOfStrength.fill(0);
    std::size_t strength = 1;
    for (int category = 0; category < kCategories; ++category) {
        const auto next = std::lower_bound(scores.begin(), scores.end(),
                                           showdownScore(HandCategory{category + 1}, {}));
        for (; strength <= static_cast<std::size_t>(next - scores.begin()); ++strength)
            tables->categoryOfStrength[strength] = static_cast<std::uint8_t>(category);
    }
    return tables;
}

}  // namespace holdem
