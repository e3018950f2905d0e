// Sorting the hand array.
#include "eval/hand.h"

#include <algorithm>

namespace holdem {

namespace {

void compareExchange(Hand& hand, int low, int high) {
    const std::int32_t a = hand[low];
    const std::int32_t b = hand[high];
    hand[low] = std::min(a, b);
    hand[high] = std::max(a, b);
}

// An optimal sorting network for seven values (16 comparators), free of branches.
void sortCardSlots(Hand& hand) {
    constexpr int s = kFirstCardSlot;
    static constexpr int pairs[16][2] = {{0, 6}, {2, 3}, {4, 5}, {0, 2}, {1, 4}, {3, 6},
                                         {0, 1}, {2, 5}, {3, 4}, {1, 2}, {4, 6}, {2, 3},
                                         {4, 5}, {1, 2}, {3, 4}, {5, 6}};
    for (const auto& pair : pairs) compareExchange(hand, s + pair[0], s + pair[1]);
}

}  // namespace

void sortHand(Hand& hand) {
    sortCardSlots(hand);
    // With the front slots in order and not above the lowest card, the whole array is sorted.
    if (!std::is_sorted(hand.begin(), hand.begin() + kFirstCardSlot + 1)) {
        std::sort(hand.begin(), hand.end());
    }
}

}  // namespace holdem
