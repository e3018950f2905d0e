// What the evaluator looks up by a card code: the card's bit in a set of cards and its share of a
// hand's key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hand_key.h"
#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Every card code is below this, so that a code, masked, indexes the tables.
inline constexpr std::size_t kCodeTableSize = 512;

// The entry of any integer: the code itself for every card, some entry for anything else.
constexpr std::size_t codeIndexOf(CardCode code) {
    return static_cast<std::uint32_t>(code) & (kCodeTableSize - 1);
}

// The bit of a card in a 64-bit set ordered like the codes: 16 * (suit - 1) + rank.
constexpr int cardBitNumberOf(CardCode card) {
    return 16 * (suitOf(card) - kHearts) + rankOf(card);
}

struct CardTables {
    // Fills the tables from isValidCard and the rules above.
    CardTables();

    // For each number below 512: its bit when it is a card, 0 otherwise, so that the bits of a
    // hand's cards of one suit give that suit's ranks.
    std::array<std::uint64_t, kCodeTableSize> bitOfCode{};
    // For each number below 512: its share of a hand's key when it is a card, 0 otherwise.
    std::array<HandKey, kCodeTableSize> keyShareOfCode{};
};

// The tables, made at the first call.
inline const CardTables& cardTables() {
    static const CardTables tables;
    return tables;
}

// The key of five to seven integers by a table of key shares (CardTables::keyShareOfCode or a copy
// of it): the sum of their shares, right for cards and some key for anything else.
template <std::size_t N>
HandKey handKeyOf(std::span<const CardCode, N> codes,
                  const std::array<HandKey, kCodeTableSize>& keyShareOfCode) {
    HandKey key = kEmptyHandKey;
    // Unrolled, as seven scalar steps beat the compiler's vector version of the loop.
#pragma GCC unroll 7
    for (const CardCode code : codes) key += keyShareOfCode[codeIndexOf(code)];
    return key;
}

}  // namespace holdem
