// The strength of a hand of five to seven cards: one number that orders hands as a showdown does.
#include "holdem/eval/strength.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

#include "card_tables.h"
#include "flush.h"
#include "hand_key.h"
#include "holdem/eval/hand.h"
#include "multiset_hash.h"
#include "rank_multisets.h"
#include "rank_table.h"

namespace holdem {

namespace {

// Four bits a rank, enough for 2 to 14.
constexpr int kRankBits = 4;

// What decides a showdown, as one number: the category, then slots 1 to 6 of a classified hand
// without a flush, most significant first. By kSlotLayout those slots hold the deciding ranks in
// the order they are compared, and zero where the category has none.
std::uint32_t showdownValue(const Hand& hand) {
    auto value = static_cast<std::uint32_t>(hand[kCategorySlot]);
    for (int slot = 1; slot < kFirstCardSlot; ++slot)
        value = value << kRankBits | static_cast<std::uint32_t>(hand[slot]);
    return value;
}

// The showdown value of the cards of one suit by the flush rule: a straight flush by its top
// rank, a flush by its five highest ranks, laid out as the slots of a high card. Zero for fewer
// than five cards.
std::uint32_t suitedValue(SuitRanks ranks) {
    const SuitedHand best = bestOfSuit(ranks);
    if (best.category == HighCard) return 0;
    Hand hand{};
    hand[kCategorySlot] = best.category;
    const SlotLayout& layout = slotLayoutOf(best.category == Flush ? HighCard : best.category);
    hand[layout.named] = best.ranks[0];
    for (int i = 1; best.category == Flush && i < 5; ++i)
        hand[layout.firstKicker + i - 1] = best.ranks[i];
    return showdownValue(hand);
}

// The strengths of the multisets of one hand size, by their slots in that size's hash.
struct StrengthsOfSize {
    explicit StrengthsOfSize(const MultisetHash& hash) : hash(hash), ofSlot(hash.slots) {}

    MultisetHash hash;
    std::vector<std::uint16_t> ofSlot;
};

// The strength tables, 220 KB. Without a flush a hand's strength depends only on its
// multiset of ranks; with one only on the flush suit's ranks. The cards' key shares are copied
// here, so that a call looks for one table made once, not two.
struct StrengthTable {
    // Numbers the values of the multisets' classes and of the flush rule, in a few milliseconds
    // once the hashes are placed.
    StrengthTable();

    std::array<HandKey, kCodeTableSize> keyShareOfCode;
    // For five, six and seven cards.
    std::array<StrengthsOfSize, kHandSizes> ofSize;
    // By the flush suit's ranks.
    std::array<std::uint16_t, 1 << kRanks> ofSuitRanks{};
};

StrengthTable::StrengthTable()
    : keyShareOfCode(cardTables().keyShareOfCode),
      ofSize{StrengthsOfSize(multisetHashOf<kFewestCards>()),
             StrengthsOfSize(multisetHashOf<kFewestCards + 1>()),
             StrengthsOfSize(multisetHashOf<kFewestCards + 2>())} {
    // The showdown values by size and slot, and by suit ranks.
    std::array<std::vector<std::uint32_t>, kHandSizes> valueOfSlot;
    for (std::size_t size = 0; size < ofSize.size(); ++size) {
        valueOfSlot[size].resize(ofSize[size].ofSlot.size());
        const int cards = kFewestCards + static_cast<int>(size);
        forEachRankMultiset(cards, [&](const RankMultiset& multiset) {
            valueOfSlot[size][ofSize[size].hash.slotOf(multiset.rankSum)] =
                showdownValue(classOfRanks(multiset));
        });
    }
    std::vector<std::uint32_t> valueOfSuitRanks(ofSuitRanks.size());
    for (SuitRanks ranks = 0; ranks < valueOfSuitRanks.size(); ++ranks)
        valueOfSuitRanks[ranks] = suitedValue(ranks);

    // Strengths number the values that hands have, from 1 up, so that they fit in 16 bits and
    // equal hands share one; 0 is left for the slots that no hand has.
    std::vector<std::uint32_t> values(valueOfSuitRanks);
    for (const std::vector<std::uint32_t>& some : valueOfSlot)
        values.insert(values.end(), some.begin(), some.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    values.erase(std::remove(values.begin(), values.end(), 0U), values.end());
    const auto strengthOf = [&](std::uint32_t value) -> std::uint16_t {
        if (value == 0) return 0;
        const auto position = std::lower_bound(values.begin(), values.end(), value);
        return static_cast<std::uint16_t>(position - values.begin() + 1);
    };
    for (std::size_t size = 0; size < ofSize.size(); ++size)
        std::transform(valueOfSlot[size].begin(), valueOfSlot[size].end(),
                       ofSize[size].ofSlot.begin(), strengthOf);
    std::transform(valueOfSuitRanks.begin(), valueOfSuitRanks.end(), ofSuitRanks.begin(),
                   strengthOf);
}

// The tables, built at the first call.
const StrengthTable& strengthTable() {
    static const StrengthTable table;
    return table;
}

// The strength of a hand with five or more cards of one suit, which the key's suit counts show;
// 3 hands of seven cards in 100, so kept out of the common path.
[[gnu::noinline]] std::uint32_t flushStrength(std::span<const CardCode> cards, HandKey key,
                                              const StrengthTable& table) {
    const CardTables& tables = cardTables();
    std::uint64_t set = 0;
    for (const CardCode code : cards) set |= tables.bitOfCode[codeIndexOf(code)];
    // A suit's sixteen bits hold rank r at bit r: the ranks are bits 2 to 14.
    const int lowestBit = cardBitNumberOf(makeCard(flushSuitOf(key), kTwo));
    const auto ranks = static_cast<SuitRanks>(set >> lowestBit) & ((1U << kRanks) - 1);
    return table.ofSuitRanks[ranks];
}

// The tables once they are built: a call finds them with one load, and only the first, which
// finds none, goes through strengthTable(). Reached there, the static's guard would make every
// call save registers for the call that builds the tables: 8 instructions of 48, and 5 to 8 %
// of the speed over every hand in turn.
std::atomic<const StrengthTable*> gBuiltTable{nullptr};

template <std::size_t N>
std::uint32_t buildThenStrength(const std::array<CardCode, N>& cards);

template <std::size_t N>
[[gnu::always_inline]] inline std::uint32_t strengthOf(const std::array<CardCode, N>& cards) {
    const StrengthTable* table = gBuiltTable.load(std::memory_order_acquire);
    if (table == nullptr) return buildThenStrength(cards);
    const HandKey key = handKeyOf<N>(cards, table->keyShareOfCode);
    if (hasFlush(key)) return flushStrength(cards, key, *table);
    const StrengthsOfSize& size = table->ofSize[N - kFewestCards];
    return size.ofSlot[size.hash.slotOf(rankSumOf(key))];
}

template <std::size_t N>
[[gnu::noinline]] std::uint32_t buildThenStrength(const std::array<CardCode, N>& cards) {
    gBuiltTable.store(&strengthTable(), std::memory_order_release);
    return strengthOf(cards);
}

}  // namespace

std::uint32_t handStrength(const std::array<CardCode, 5>& cards) {
    return strengthOf(cards);
}

std::uint32_t handStrength(const std::array<CardCode, 6>& cards) {
    return strengthOf(cards);
}

std::uint32_t handStrength(const std::array<CardCode, 7>& cards) {
    return strengthOf(cards);
}

}  // namespace holdem
