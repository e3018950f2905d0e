// Evaluating a hand: sorting, listing and classifying its seven cards.
#include "holdem/eval/evaluate.h"

#include "holdem/eval/listing.h"

namespace holdem {

void evaluateHand(Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    sortHand(hand);
    writeListing(hand, out);
    classifyHand(hand, card1, card2);
}

}  // namespace holdem
