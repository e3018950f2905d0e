// Every seven-card set, enumerated in parallel on every core, for the exhaustive tests.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "five_card_reference.h"

namespace reference {

// Calls visit(cards) for every set of seven cards, numbered 0 to 51 and given ascending, whose
// lowest card is `first`.
template <typename Visit>
void forEachHandFrom(int first, Visit&& visit) {
    std::array<int, 7> c{};
    c[0] = first;
    for (c[1] = c[0] + 1; c[1] < kDeck; ++c[1])
        for (c[2] = c[1] + 1; c[2] < kDeck; ++c[2])
            for (c[3] = c[2] + 1; c[3] < kDeck; ++c[3])
                for (c[4] = c[3] + 1; c[4] < kDeck; ++c[4])
                    for (c[5] = c[4] + 1; c[5] < kDeck; ++c[5])
                        for (c[6] = c[5] + 1; c[6] < kDeck; ++c[6]) visit(c);
}

// The fourteen slots as the dialogue fills them for a deal of seven codes whose hole cards stand at
// positions hole1 and hole2: zeros, the hole card of the higher rank, the other, then the table
// cards in their order. The hole cards come back in card1 and card2 in that order.
inline std::array<std::int32_t, 14> dealtHand(const std::array<Code, 7>& codes, int hole1,
                                              int hole2, Code& card1, Code& card2) {
    card1 = codes[hole1];
    card2 = codes[hole2];
    if (rankOf(card2) > rankOf(card1)) std::swap(card1, card2);
    std::array<std::int32_t, 14> hand{};
    hand[7] = card1;
    hand[8] = card2;
    int slot = 9;
    for (int i = 0; i < 7; ++i) {
        if (i != hole1 && i != hole2) hand[slot++] = codes[i];
    }
    return hand;
}

// Calls visit(cards, tally) for every set of seven cards, on as many threads as there are cores,
// each with a tally of its own, and returns the tallies.
template <typename Tally, typename Visit>
std::vector<Tally> forEveryHand(Visit visit) {
    std::atomic<int> next{0};
    std::vector<Tally> tallies(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (Tally& tally : tallies) {
        workers.emplace_back([&] {
            for (int first = next++; first <= kDeck - 7; first = next++) {
                forEachHandFrom(first,
                                [&](const std::array<int, 7>& cards) { visit(cards, tally); });
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    return tallies;
}

}  // namespace reference
