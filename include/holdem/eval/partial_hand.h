// A hand built up one card at a time, whose strength is read once it holds five to seven cards:
// for callers that share cards between hands, such as a board dealt to several players.
#pragma once

#include <cstdint>

#include "holdem/cards/card.h"
#include "holdem/cards/card_set.h"
#include "holdem/eval/detail/tables.h"
#include "holdem/eval/hand.h"
#include "holdem/eval/strength.h"

namespace holdem {

// The cards added so far, as the evaluator's tables read them. Start from PartialHand{}.
struct PartialHand {
    detail::HandKey key = detail::kEmptyHandKey;
    CardSet cards = 0;
    int size = 0;
};

// The hand with one more card. A card already in the hand, or an integer that is not a card,
// still counts towards the size but gives some strength later; nothing outside the tables is
// read.
HOLDEM_ALWAYS_INLINE PartialHand withCard(PartialHand hand, CardCode card) {
    return {hand.key + detail::kTables.keyShareOfCode[detail::codeIndexOf(card)],
            hand.cards | detail::entryBitOf(card), hand.size + 1};
}

// The hand of the cards of both, which share no card, such as a board and a player's hole
// cards; assumes their sizes add up to at most seven.
HOLDEM_ALWAYS_INLINE PartialHand joined(PartialHand first, PartialHand second) {
    return {first.key + second.key - detail::kEmptyHandKey, first.cards | second.cards,
            first.size + second.size};
}

// The strength of a hand of five, six or seven distinct cards, the same as handStrength of them;
// 0 for a hand of any other size.
HOLDEM_ALWAYS_INLINE std::uint32_t handStrength(const PartialHand& hand) {
    const auto& tables = detail::kTables;
    const auto cards = [&] { return hand.cards; };
    switch (hand.size) {
        case kBestHandCards:
            return detail::strengthOfKey<kBestHandCards>(tables, hand.key, cards);
        case kBestHandCards + 1:
            return detail::strengthOfKey<kBestHandCards + 1>(tables, hand.key, cards);
        case kCardsPerHand:
            return detail::strengthOfKey<kCardsPerHand>(tables, hand.key, cards);
        default:
            return 0;
    }
}

// The strength that the ranks of a hand of five, six or seven cards have without a flush: that
// of the same ranks with no five of one suit. Only the ranks count, so cards may repeat; assumes
// at most four of a rank. 0 for a hand of any other size. A hand with a flush has no full house
// or four of a kind, so its strength is handStrength's, and otherwise this one.
HOLDEM_ALWAYS_INLINE std::uint32_t rankStrength(const PartialHand& hand) {
    const auto& tables = detail::kTables;
    switch (hand.size) {
        case kBestHandCards:
            return detail::strengthOfRanks<kBestHandCards>(tables, hand.key);
        case kBestHandCards + 1:
            return detail::strengthOfRanks<kBestHandCards + 1>(tables, hand.key);
        case kCardsPerHand:
            return detail::strengthOfRanks<kCardsPerHand>(tables, hand.key);
        default:
            return 0;
    }
}

}  // namespace holdem
