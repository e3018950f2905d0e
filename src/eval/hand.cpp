// The general sort of the hand array, for arrays that are not seven distinct cards.
#include <algorithm>

#include "eval/hand.h"

namespace holdem::detail {

void sortAllSlots(Hand& hand) { std::sort(hand.begin(), hand.end()); }

}  // namespace holdem::detail
