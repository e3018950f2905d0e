// Speed of the classification (sort included, listing excluded) over all hands and random hands.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "eval/evaluate.h"
#include "eval/hand.h"

namespace {

using holdem::CardCode;

// Cards are numbered 0 to 51 in ascending order of their codes.
constexpr const auto& kCodes = holdem::kAllCards;

// Fills the hand as the dialogue does (the higher-ranked hole card first), classifies it and
// returns its category.
std::int32_t classify(const std::array<CardCode, 7>& cards) {
    CardCode card1 = cards[0];
    CardCode card2 = cards[1];
    if (holdem::rankOf(card2) > holdem::rankOf(card1)) std::swap(card1, card2);
    holdem::Hand hand{0,     0,     0,        0,        0,        0,        0,
                      card1, card2, cards[2], cards[3], cards[4], cards[5], cards[6]};
    holdem::sortHand(hand);
    holdem::classifyHand(hand, card1, card2);
    return hand[holdem::kCategorySlot];
}

void BM_EvaluateAllHands(benchmark::State& state) {
    constexpr int n = holdem::kDeckSize;
    std::int64_t hands = 0;
    for (auto _ : state) {
        std::array<CardCode, 7> c{};
        std::int64_t categories = 0;
        for (int a = 0; a < n; ++a) {
            c[0] = kCodes[a];
            for (int b = a + 1; b < n; ++b) {
                c[1] = kCodes[b];
                for (int d = b + 1; d < n; ++d) {
                    c[2] = kCodes[d];
                    for (int e = d + 1; e < n; ++e) {
                        c[3] = kCodes[e];
                        for (int f = e + 1; f < n; ++f) {
                            c[4] = kCodes[f];
                            for (int g = f + 1; g < n; ++g) {
                                c[5] = kCodes[g];
                                for (int h = g + 1; h < n; ++h) {
                                    c[6] = kCodes[h];
                                    categories += classify(c);
                                    ++hands;
                                }
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(categories);
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_EvaluateAllHands)->Unit(benchmark::kMillisecond);

// A fixed set of random deals, dealt by partial shuffles of one deck from a fixed seed.
std::vector<std::array<CardCode, 7>> randomHands(std::size_t count) {
    std::mt19937 generator(20261222);
    std::array<CardCode, holdem::kDeckSize> deck = kCodes;
    std::vector<std::array<CardCode, 7>> hands(count);
    for (auto& hand : hands) {
        for (int i = 0; i < 7; ++i) {
            std::uniform_int_distribution<int> pick(i, holdem::kDeckSize - 1);
            std::swap(deck[i], deck[pick(generator)]);
            hand[i] = deck[i];
        }
    }
    return hands;
}

void BM_EvaluateRandomHands(benchmark::State& state) {
    const auto hands = randomHands(1 << 20);
    for (auto _ : state) {
        std::int64_t categories = 0;
        for (const auto& cards : hands) categories += classify(cards);
        benchmark::DoNotOptimize(categories);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * hands.size()));
}
BENCHMARK(BM_EvaluateRandomHands);

}  // namespace

BENCHMARK_MAIN();
