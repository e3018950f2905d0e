// Sorting the hand array.
#include "holdem/eval/hand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace holdem {

namespace {

constexpr std::size_t kSlots = std::tuple_size_v<Hand>;

// A comparator of a sorting network: after it, slot `low` holds the smaller of the two values.
struct Comparator {
    std::size_t low;
    std::size_t high;
};

// Batcher's odd-even merge sort of 16 slots, less the comparators that reach slots past the
// hand's, which would compare with values greater than any: a fixed sequence of compare-and-swap
// steps that sorts any values, with no branch that depends on them.
constexpr std::size_t kNetworkSlots = 16;

constexpr auto kNetwork = [] {
    std::array<Comparator, 63> all{};
    std::size_t count = 0;
    for (std::size_t p = 1; p < kNetworkSlots; p *= 2) {
        for (std::size_t k = p; k >= 1; k /= 2) {
            for (std::size_t j = k % p; j + k < kNetworkSlots; j += 2 * k) {
                for (std::size_t i = 0; i < k && i + j + k < kNetworkSlots; ++i) {
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p))
                        all[count++] = Comparator{i + j, i + j + k};
                }
            }
        }
    }
    return std::pair{all, count};
}();

constexpr auto kHandNetwork = [] {
    const auto& [all, count] = kNetwork;
    std::array<Comparator, 63> kept{};
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (all[i].high < kSlots) kept[keptCount++] = all[i];
    }
    return std::pair{kept, keptCount};
}();

template <std::size_t... I>
void runNetwork(Hand& hand, std::index_sequence<I...>) {
    // On a copy, so that the compiler may keep the values in registers between steps.
    Hand values = hand;
    (
        [&] {
            constexpr Comparator c = kHandNetwork.first[I];
            const std::int32_t a = values[c.low];
            const std::int32_t b = values[c.high];
            // The greater found from the lesser, as compilers make a branch of a min and a max.
            const std::int32_t low = std::min(a, b);
            values[c.low] = low;
            values[c.high] = a ^ b ^ low;
        }(),
        ...);
    hand = values;
}

}  // namespace

void sortHand(Hand& hand) {
    runNetwork(hand, std::make_index_sequence<kHandNetwork.second>());
}

}  // namespace holdem
