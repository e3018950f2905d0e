// Sorting the hand array.
#include "holdem/eval/hand.h"

#include <algorithm>

namespace holdem {

void sortHand(Hand& hand) {
    std::sort(hand.begin(), hand.end());
}

}  // namespace holdem
