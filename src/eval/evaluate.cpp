// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "holdem/eval/evaluate.h"

#include <span>

#include "card_tables.h"
#include "flush.h"
#include "listing.h"
#include "rank_table.h"

namespace holdem {

void classifyHand(Hand& hand, CardCode card1, CardCode card2) {
    // Without five cards of a suit, 97 hands in 100, a hand's class depends only on its ranks:
    // one look-up of what the straight and rank-group sections make of them.
    const std::span<const CardCode, kCardsPerHand> cards(hand.data() + kFirstCardSlot,
                                                         kCardsPerHand);
    const HandKey key = handKeyOf(cards, cardTables().keyShareOfCode);
    if (hasFlush(key) && detectFlush(hand, card1, card2)) return;
    rankTable().classOf(key).copyTo(hand);
}

void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    sortHand(hand);
    writeListing(hand, out);
    classifyHand(hand, card1, card2);
}

}  // namespace holdem
