// The straight section, and the rule of five ranks in a row that straight flushes share.
#include "straight.h"

namespace holdem {

Rank topOfStraight(const RanksPresent& present) {
    // The top of the lowest straight, ace to five.
    constexpr Rank kFive = 5;
    for (Rank top = kAce; top >= kFive; --top) {
        bool run = true;
        for (Rank rank = top; rank > top - kBestHandCards && run; --rank) {
            // Below the two, the ace stands in once more: ace to five is a straight.
            run = present[rank < kTwo ? kAce : rank];
        }
        if (run) return top;
    }
    return 0;
}

bool detectStraight(Hand& hand) {
    RanksPresent present{};
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) present[hand[slot]] = true;
    const Rank top = topOfStraight(present);
    if (top == 0) return false;
    hand[kCategorySlot] = Straight;
    hand[slotLayoutOf(Straight).named] = top;
    return true;
}

}  // namespace holdem
