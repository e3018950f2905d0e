// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "eval/evaluate.h"

#include "eval/flush.h"
#include "eval/listing.h"
#include "eval/rank_groups.h"
#include "eval/straight.h"

namespace holdem {

void classifyHand(Hand& hand, CardCode card1, CardCode card2) {
    if (detectFlush(hand, card1, card2)) return;
    // From here on only ranks count; sorted again, equal ranks stand side by side.
    for (std::int32_t& slot : hand) slot = rankOf(slot);
    sortHand(hand);
    if (detectStraight(hand)) return;
    classifyRankGroups(hand);
}

void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    sortHand(hand);
    writeListing(hand, out);
    classifyHand(hand, card1, card2);
}

}  // namespace holdem
