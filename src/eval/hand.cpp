// Sorting the hand array.
#include "holdem/eval/hand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace holdem {

namespace {

// Half of the hand's slots: the front seven and the seven of the cards.
constexpr std::size_t kHalf = kCardsPerHand;
using Half = std::array<std::int32_t, kHalf>;
static_assert(2 * kHalf == std::tuple_size_v<Hand>);

// A comparator of a sorting network: after it, slot `low` holds the smaller of the two values.
struct Comparator {
    std::size_t low;
    std::size_t high;
};

// Batcher's odd-even merge sort of eight slots, less the comparators that reach the eighth, which
// would compare with a value greater than any: a fixed sequence of compare-and-swap steps that
// sorts any seven values, with no branch that depends on them.
constexpr auto kNetwork = [] {
    constexpr std::size_t kSlots = 8;
    std::array<Comparator, 19> kept{};
    std::size_t count = 0;
    for (std::size_t p = 1; p < kSlots; p *= 2) {
        for (std::size_t k = p; k >= 1; k /= 2) {
            for (std::size_t j = k % p; j + k < kSlots; j += 2 * k) {
                for (std::size_t i = 0; i < k && i + j + k < kSlots; ++i) {
                    const Comparator c{i + j, i + j + k};
                    if (c.low / (2 * p) == c.high / (2 * p) && c.high < kHalf) kept[count++] = c;
                }
            }
        }
    }
    return std::pair{kept, count};
}();

// Runs the network on the half of the hand that starts at slot `first`. The values are read and
// written one slot at a time: a caller that has just stored them so would stall on a wider load.
template <std::size_t first, std::size_t... S, std::size_t... I>
void runNetwork(Hand& hand, std::index_sequence<S...> /*slots*/,
                std::index_sequence<I...> /*comparators*/) {
    Half values{hand[first + S]...};
    (
        [&] {
            constexpr Comparator c = kNetwork.first[I];
            const std::int32_t a = values[c.low];
            const std::int32_t b = values[c.high];
            // The greater found from the lesser, with no comparison of its own, so that the step
            // has no branch that depends on the values.
            const std::int32_t low = std::min(a, b);
            values[c.low] = low;
            values[c.high] = a ^ b ^ low;
        }(),
        ...);
    ((hand[first + S] = values[S]), ...);
}

template <std::size_t first>
void sortHalf(Hand& hand) {
    runNetwork<first>(hand, std::make_index_sequence<kHalf>(),
                      std::make_index_sequence<kNetwork.second>());
}

}  // namespace

void sortHand(Hand& hand) {
    // A merge sort of the two halves. The front is sorted only when it is out of order: a hand
    // being evaluated has seven zeros there. The back holds the cards as they came, seldom in
    // order, where the same test would only cost. The halves are merged only when they overlap.
    bool frontSorted = true;
    for (std::size_t slot = 1; slot < kHalf; ++slot) frontSorted &= hand[slot - 1] <= hand[slot];
    if (!frontSorted) sortHalf<0>(hand);
    sortHalf<kHalf>(hand);
    if (hand[kHalf - 1] > hand[kHalf]) {
        const Hand halves = hand;
        std::merge(halves.begin(), halves.begin() + kHalf, halves.begin() + kHalf, halves.end(),
                   hand.begin());
    }
}

}  // namespace holdem
