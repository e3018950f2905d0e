// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "holdem/eval/evaluate.h"

#include <span>

#include "flush.h"
#include "holdem/eval/detail/tables.h"
#include "listing.h"
#include "packed_slots.h"

namespace holdem {

void classifyHand(Hand& hand, CardCode card1, CardCode card2) {
    const detail::Tables& tables = detail::kTables;
    const std::span<const CardCode, kCardsPerHand> cards(hand.data() + kFirstCardSlot,
                                                         kCardsPerHand);
    const detail::HandKey key = detail::handKeyOf(tables, cards);
    if (detail::hasFlush(key)) {
        const Suit suit = detail::flushSuitOf(key);
        const SuitRanks ranks = suitRanksOf(detail::cardSetOf(cards), suit);
        if (detectFlush(hand, suit, ranks, card1, card2)) return;
    }
    // Without five cards of a suit, a hand's class depends only on its ranks: one look-up of what
    // the straight and rank-group sections make of them.
    const std::size_t cell = detail::cellOf<kCardsPerHand>(tables, detail::rankSumOf(key));
    unpackSlots(tables.slotsOfCell[cell], hand);
}

void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    sortHand(hand);
    writeListing(hand, out);
    classifyHand(hand, card1, card2);
}

}  // namespace holdem
