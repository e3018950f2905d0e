// The evaluator's constant tables, made at build time from its rules, and the look-ups over them
// that the library and the inline strength share. Their contents are the library's own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/eval/detail/hand_key.h"
#include "holdem/eval/hand.h"

namespace holdem::detail {

// Each hand size from five cards to seven has a perfect hash of its multisets of ranks, by rank
// sum: a sum's row is its low thirteen bits, and its cell the row's first cell plus the bits above
// them.
inline constexpr int kCellRowBits = 13;
inline constexpr std::size_t kCellRows = std::size_t{1} << kCellRowBits;
inline constexpr std::size_t kHandSizes = kCardsPerHand - kBestHandCards + 1;

// The cells of each size's hash, five cards first: every multiset's own cell, and every cell that
// a rank sum of as many codes, cards or not, can reach. The builder of the tables checks them.
inline constexpr std::array<std::size_t, kHandSizes> kCellsOfSize = {7'072, 19'472, 50'650};

// The entries of the table of categories by strength: more than there are strengths, a power of
// two so that any number cut to its low bits finds an entry.
inline constexpr std::size_t kCategoryTableSize = 8'192;

// The fourteen slots of a classified hand without a flush, four bits each, slot 0 lowest.
using PackedSlots = std::uint64_t;
inline constexpr int kPackedSlotBits = 4;

template <std::size_t Cards>
using StrengthOfCell = std::array<std::uint16_t, kCellsOfSize[Cards - kBestHandCards]>;

struct Tables {
    // By code table entry: a card's share of a hand's key; 0 for every number that is not a card.
    std::array<HandKey, kCodeTableSize> keyShareOfCode;
    // By hand size and row: the row's first cell.
    std::array<std::array<std::uint16_t, kCellRows>, kHandSizes> firstCellOfRow;
    // By cell of each size: the strength of the multiset of ranks there, 0 in the cells of none.
    StrengthOfCell<5> strengthOfCell5;
    StrengthOfCell<6> strengthOfCell6;
    StrengthOfCell<7> strengthOfCell7;
    // By the ranks of a suit's five or more cards: the strength of the flush or straight flush.
    std::array<std::uint16_t, kAllRanks + 1> strengthOfSuitRanks;
    // By cell of seven cards: the slots of the classified hand, zeros in the cells of none.
    std::array<PackedSlots, kCellsOfSize[kHandSizes - 1]> slotsOfCell;
    // By strength cut to its low bits: the category, HandCategory's number; 0 for the numbers
    // that are no strength.
    std::array<std::uint8_t, kCategoryTableSize> categoryOfStrength;
};

// The tables, constant from the start of the program.
extern HOLDEM_EVAL_API const Tables kTables;

template <std::size_t Cards>
constexpr const StrengthOfCell<Cards>& strengthOfCell(const Tables& tables) {
    if constexpr (Cards == kBestHandCards) {
        return tables.strengthOfCell5;
    } else if constexpr (Cards == kBestHandCards + 1) {
        return tables.strengthOfCell6;
    } else {
        static_assert(Cards == kCardsPerHand, "a hand holds five to seven cards");
        return tables.strengthOfCell7;
    }
}

// The cell of a rank sum in the hash of `Cards` ranks: the multiset's own for a multiset of that
// size, and some cell below kCellsOfSize for any sum of as many rank weights.
template <std::size_t Cards>
inline std::size_t cellOf(const Tables& tables, std::uint32_t rankSum) {
    const std::size_t row = rankSum & (kCellRows - 1);
    return std::size_t{tables.firstCellOfRow[Cards - kBestHandCards][row]} +
           (rankSum >> kCellRowBits);
}

// The key of any integers (of CardCode or a narrower type): the sum of their shares, right for
// cards and some key otherwise.
template <typename Code, std::size_t N>
inline HandKey handKeyOf(const Tables& tables, std::span<const Code, N> codes) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (kEmptyHandKey + ... + tables.keyShareOfCode[codeIndexOf(codes[I])]);
    }
    (std::make_index_sequence<N>());
}

// The set of the cards of any integers' table entries, as entryBitOf gives their bits.
template <typename Code, std::size_t N>
inline CardSet cardSetOf(std::span<const Code, N> codes) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (CardSet{0} | ... | entryBitOf(codes[I]));
    }
    (std::make_index_sequence<N>());
}

// The strength of the ranks of a key of `Cards` cards, cards or not, as if no five of them shared
// a suit.
template <std::size_t Cards>
inline std::uint32_t strengthOfRanks(const Tables& tables, HandKey key) {
    return strengthOfCell<Cards>(tables)[cellOf<Cards>(tables, rankSumOf(key))];
}

// The strength of the hand of `Cards` cards, cards or not, whose key is `key`; cardsOf() gives its
// set of cards, asked for only when the key has a flush.
template <std::size_t Cards, typename CardsOf>
inline std::uint32_t strengthOfKey(const Tables& tables, HandKey key, CardsOf cardsOf) {
    if (hasFlush(key)) [[unlikely]] {
        return tables.strengthOfSuitRanks[suitRanksOf(cardsOf(), flushSuitOf(key))];
    }
    return strengthOfRanks<Cards>(tables, key);
}

// The strength of five to seven integers, as handStrength gives it.
template <std::size_t N, typename Code>
inline std::uint32_t strengthOf(std::span<const Code, N> codes) {
    const Tables& tables = kTables;
    return strengthOfKey<N>(tables, handKeyOf(tables, codes), [codes] { return cardSetOf(codes); });
}

}  // namespace holdem::detail
