// Evaluating a hand: sorting, listing and classifying its seven cards.
#pragma once

#include <ostream>
#include <span>

#include "holdem/cards/card.h"
#include "holdem/eval/flush.h"
#include "holdem/eval/hand.h"
#include "holdem/eval/rank_table.h"

namespace holdem {

// Expects slots 0 to 6 zero, slots 7 to 13 seven distinct valid codes in ascending order, and
// card1 and card2 the hole cards among them (card1 not of lower rank). Writes the category and
// its describing values into slots 0 to 6; slots 7 to 13 end as ranks unless (straight) flush.
// Inline: a hand without a flush, 97 in 100, is one pass over its cards and one look-up of what
// the straight and rank-group sections make of its ranks.
[[gnu::always_inline]] inline void classifyHand(Hand& hand, CardCode card1, CardCode card2) {
    const HandKey key = handKeyOf(std::span<const CardCode, 7>(hand.data() + kFirstCardSlot, 7));
    if (hasFlush(key) && detectFlush(hand, card1, card2)) return;
    rankTable().classOf(key).copyTo(hand);
}

// Sorts the hand, writes the listing of its seven cards to out, then classifies it; expects what
// classifyHand expects, except that slots 7 to 13 may be in any order.
void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out);

}  // namespace holdem
