// The strength of a seven-card hand: one number that orders hands as a showdown does.
#include "holdem/eval/strength.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <vector>

#include "holdem/eval/hand.h"
#include "holdem/eval/rank_table.h"
#include "holdem/eval/straight.h"

namespace holdem {

namespace {

// Four bits a rank, enough for 2 to 14.
constexpr int kRankBits = 4;
constexpr int kDecidingSlots = 6;  // slots 1 to 6

// What decides a showdown, as one number: the category, then slots 1 to 6 as classifyHand leaves
// them for a hand without a flush, most significant first. Within a category the slots hold the
// deciding ranks in the order they are compared, and zero where the category has none.
std::uint32_t showdownValue(HandCategory category, const std::array<Rank, kDecidingSlots>& ranks) {
    auto value = static_cast<std::uint32_t>(category);
    for (Rank rank : ranks) value = value << kRankBits | static_cast<std::uint32_t>(rank);
    return value;
}

// The showdown value of five or more cards of one suit with these ranks (bit r - 2 for rank r):
// a straight flush by its top card, else a flush by its five highest ranks, laid out as the
// slots of a high card. Zero for fewer than five ranks.
std::uint32_t flushValue(unsigned ranks) {
    if (std::popcount(ranks) < 5) return 0;
    RanksPresent present{};
    for (Rank rank = kTwo; rank <= kAce; ++rank) present[rank] = (ranks >> (rank - kTwo) & 1) != 0;
    if (const Rank top = topOfStraight(present); top != 0) {
        return showdownValue(StraightFlush, {0, top});
    }
    std::array<Rank, kDecidingSlots> best{};
    std::size_t slot = 1;
    for (Rank rank = kAce; rank >= kTwo && slot < best.size(); --rank) {
        if (present[rank]) best[slot++] = rank;
    }
    return showdownValue(Flush, best);
}

// The strength tables. Without a flush a hand's strength depends only on its multiset of ranks,
// numbered by the same perfect hash as the rank table; with one only on the flush suit's ranks.
// The hash is copied here so that the strength needs 498 KB, not the classes' 798 KB beside it.
struct StrengthTable {
    MultisetNumbers numbers;
    // By multiset number, padded as the classes are, so that no bound is tested on the way.
    std::array<std::uint16_t, kRankMultisetNumbers> ofMultiset;
    // By the flush suit's ranks, bit r - 2 for rank r.
    std::array<std::uint16_t, 1 << kRanks> ofFlushRanks;
};

void buildStrengthTable(StrengthTable& table) {
    const RankTable& ranks = rankTable();
    table.numbers = ranks.numbers;

    std::vector<std::uint32_t> ofMultiset(kRankMultisets);
    for (std::size_t number = 0; number < kRankMultisets; ++number) {
        const auto& slots = ranks.classes[number].slots;
        std::array<Rank, kDecidingSlots> deciding{};
        std::copy(slots.begin() + 1, slots.begin() + 1 + kDecidingSlots, deciding.begin());
        ofMultiset[number] = showdownValue(static_cast<HandCategory>(slots[0]), deciding);
    }
    std::vector<std::uint32_t> ofFlushRanks(table.ofFlushRanks.size());
    for (unsigned set = 0; set < ofFlushRanks.size(); ++set) ofFlushRanks[set] = flushValue(set);

    // Strengths number the values that hands have, from 1 up, so that they fit in 16 bits and
    // equal hands share one; 0 is left for fewer than five cards of the flush suit, which no
    // hand has.
    std::vector<std::uint32_t> values(ofMultiset);
    values.insert(values.end(), ofFlushRanks.begin(), ofFlushRanks.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    values.erase(std::remove(values.begin(), values.end(), 0U), values.end());
    const auto strengthOf = [&](std::uint32_t value) -> std::uint16_t {
        if (value == 0) return 0;
        const auto position = std::lower_bound(values.begin(), values.end(), value);
        return static_cast<std::uint16_t>(position - values.begin() + 1);
    };
    table.ofMultiset.fill(0);
    for (std::size_t number = 0; number < kRankMultisets; ++number)
        table.ofMultiset[number] = strengthOf(ofMultiset[number]);
    for (std::size_t set = 0; set < ofFlushRanks.size(); ++set)
        table.ofFlushRanks[set] = strengthOf(ofFlushRanks[set]);
}

// The tables, all zero until built: a plain object, so that a call finds it at a fixed address.
StrengthTable gTable;
std::atomic<bool> gTableBuilt{false};

// Builds the tables once, whichever threads call at the same time, then gives the strength.
[[gnu::noinline]] std::uint32_t buildTablesThenStrength(const std::array<CardCode, 7>& cards) {
    static const bool built = [] {
        buildStrengthTable(gTable);
        return true;
    }();
    gTableBuilt.store(built, std::memory_order_release);
    return handStrength(cards);
}

// The strength of a hand with five or more cards of one suit, which the key's suit counts show;
// 3 hands in 100, so kept out of the common path.
[[gnu::noinline]] std::uint32_t flushStrength(const std::array<CardCode, 7>& cards, HandKey key) {
    // Each suit's count sits in four bits from bit 0 up, its top bit set by a fifth card.
    const int suit = std::countr_zero(key & kFlushBits) / 4;
    std::uint64_t set = 0;
    for (CardCode code : cards)
        set |= detail::kCardBitOfCode[static_cast<std::uint32_t>(code) & 511];
    // The suit's sixteen bits hold rank r at bit r: bits 2 to 14.
    const auto ranks = static_cast<unsigned>(set >> (16 * suit + kTwo)) & ((1U << kRanks) - 1);
    return gTable.ofFlushRanks[ranks];
}

}  // namespace

std::uint32_t handStrength(const std::array<CardCode, 7>& cards) {
    // A call with the build in its path would keep registers for it: the build is a tail call.
    if (!gTableBuilt.load(std::memory_order_acquire)) return buildTablesThenStrength(cards);
    const HandKey key = handKeyOf(cards);
    if (hasFlush(key)) return flushStrength(cards, key);
    return gTable.ofMultiset[gTable.numbers.of(key)];
}

}  // namespace holdem
