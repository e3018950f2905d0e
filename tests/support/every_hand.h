// Every set of five, six or seven cards, enumerated in parallel on every core, for the exhaustive
// tests.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "five_card_reference.h"

namespace reference {

// Calls visit(cards) for every set of K cards, numbered 0 to 51 and given ascending, that begins
// with the cards already in c[0] to c[Position - 1].
template <std::size_t K, std::size_t Position = 1, typename Visit>
void forEachHandFrom(std::array<int, K>& c, Visit& visit) {
    if constexpr (Position == K) {
        visit(static_cast<const std::array<int, K>&>(c));
    } else {
        for (c[Position] = c[Position - 1] + 1; c[Position] < kDeck; ++c[Position])
            forEachHandFrom<K, Position + 1>(c, visit);
    }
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

// Calls visit(cards, tally) for every set of K cards (seven unless given), on as many threads as
// there are cores, each with a tally of its own, and returns the tallies.
template <typename Tally, std::size_t K = 7, typename Visit>
std::vector<Tally> forEveryHand(Visit visit) {
    std::atomic<int> next{0};
    std::vector<Tally> tallies(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (Tally& tally : tallies) {
        workers.emplace_back([&] {
            const auto visitOne = [&](const std::array<int, K>& cards) { visit(cards, tally); };
            for (int first = next++; first <= kDeck - static_cast<int>(K); first = next++) {
                std::array<int, K> cards{};
                cards[0] = first;
                forEachHandFrom(cards, visitOne);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    return tallies;
}

}  // namespace reference
