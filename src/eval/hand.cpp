// The general sort of the hand array, for arrays that are not seven distinct cards.
#include "holdem/eval/hand.h"

#include <algorithm>

namespace holdem::detail {

void sortAllSlots(Hand& hand) {
    std::sort(hand.begin(), hand.end());
}

}  // namespace holdem::detail
