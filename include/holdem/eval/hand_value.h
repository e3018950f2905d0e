// A hand built up one card at a time, whose strength is read once it holds five to seven cards:
// for callers that share cards between hands, such as a board dealt to several players.
#pragma once

#include <cstdint>

#include "holdem/cards/card.h"
#include "holdem/eval/detail/tables.h"
#include "holdem/eval/hand.h"
#include "holdem/eval/strength.h"

namespace holdem {

// The cards added so far, as the evaluator's tables read them. Start from HandValue{}.
struct HandValue {
    detail::HandKey key = detail::kEmptyHandKey;
    CardSet cards = 0;
    int size = 0;
};

// The value with one more card. A card already in the value, or an integer that is not a card,
// still counts towards the size but gives some strength later; nothing outside the tables is
// read.
HOLDEM_ALWAYS_INLINE HandValue withCard(HandValue value, CardCode card) {
    return {value.key + detail::kTables.keyShareOfCode[detail::codeIndexOf(card)],
            value.cards | detail::entryBitOf(card), value.size + 1};
}

// The value of the cards of both, which share no card, such as a board and a player's hole
// cards; assumes their sizes add up to at most seven.
HOLDEM_ALWAYS_INLINE HandValue joined(HandValue first, HandValue second) {
    return {first.key + second.key - detail::kEmptyHandKey, first.cards | second.cards,
            first.size + second.size};
}

// The strength of a value of five, six or seven distinct cards, the same as handStrength of them;
// 0 for a value of any other size.
HOLDEM_ALWAYS_INLINE std::uint32_t handStrength(const HandValue& value) {
    const auto& tables = detail::kTables;
    const auto cards = [&] { return value.cards; };
    switch (value.size) {
        case kBestHandCards:
            return detail::strengthOfKey<kBestHandCards>(tables, value.key, cards);
        case kBestHandCards + 1:
            return detail::strengthOfKey<kBestHandCards + 1>(tables, value.key, cards);
        case kCardsPerHand:
            return detail::strengthOfKey<kCardsPerHand>(tables, value.key, cards);
        default:
            return 0;
    }
}

// The strength that the ranks of a value of five, six or seven cards have without a flush: that
// of the same ranks with no five of one suit. Only the ranks count, so cards may repeat; assumes
// at most four of a rank. 0 for a value of any other size. A hand with a flush has no full house
// or four of a kind, so its strength is handStrength's, and otherwise this one.
HOLDEM_ALWAYS_INLINE std::uint32_t rankStrength(const HandValue& value) {
    const auto& tables = detail::kTables;
    switch (value.size) {
        case kBestHandCards:
            return detail::strengthOfRanks<kBestHandCards>(tables, value.key);
        case kBestHandCards + 1:
            return detail::strengthOfRanks<kBestHandCards + 1>(tables, value.key);
        case kCardsPerHand:
            return detail::strengthOfRanks<kCardsPerHand>(tables, value.key);
        default:
            return 0;
    }
}

}  // namespace holdem
