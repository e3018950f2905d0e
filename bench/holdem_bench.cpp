// What a caller pays to sort and classify a hand (listing excluded), over every seven-card hand
// and over millions of random ones, each filled afresh from codes hidden from the optimiser, with
// all fourteen slots kept; and what the strength costs, of random hands of five, six and seven
// cards and of every seven-card hand in turn, in a caller's loop and in the library's, every result
// kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/eval/evaluate.h"
#include "holdem/eval/hand.h"
#include "holdem/eval/strength.h"

namespace {

using holdem::CardCode;

// Fills the hand as the dialogue does (the higher-ranked hole card first), sorts and classifies it
// when `evaluate` is true, and lets every slot escape.
template <bool evaluate>
[[gnu::always_inline]] inline void handOne(CardCode c1, CardCode c2, CardCode c3, CardCode c4,
                                           CardCode c5, CardCode c6, CardCode c7) {
    // The optimiser may assume nothing about the codes, nor move work between calls.
    benchmark::DoNotOptimize(c1);
    benchmark::DoNotOptimize(c2);
    benchmark::DoNotOptimize(c3);
    benchmark::DoNotOptimize(c4);
    benchmark::DoNotOptimize(c5);
    benchmark::DoNotOptimize(c6);
    benchmark::DoNotOptimize(c7);
    if (holdem::rankOf(c2) > holdem::rankOf(c1)) std::swap(c1, c2);
    holdem::Hand hand{0, 0, 0, 0, 0, 0, 0, c1, c2, c3, c4, c5, c6, c7};
    if constexpr (evaluate) {
        holdem::sortHand(hand);
        holdem::classifyHand(hand, c1, c2);
    }
    benchmark::DoNotOptimize(hand);
    benchmark::ClobberMemory();
}

// One hand filled, sorted and classified. Not inlined, so that valgrind's callgrind can count the
// instructions of one call: --toggle-collect='*evaluateOne*'.
[[gnu::noinline]] void evaluateOne(CardCode c1, CardCode c2, CardCode c3, CardCode c4, CardCode c5,
                                   CardCode c6, CardCode c7) {
    handOne<true>(c1, c2, c3, c4, c5, c6, c7);
}

// The caller's share alone: the same hand filled, nothing sorted or classified. Its count,
// taken from evaluateOne's, leaves what sortHand and classifyHand cost:
// --toggle-collect='*fillOne*'.
[[gnu::noinline]] void fillOne(CardCode c1, CardCode c2, CardCode c3, CardCode c4, CardCode c5,
                               CardCode c6, CardCode c7) {
    handOne<false>(c1, c2, c3, c4, c5, c6, c7);
}

// Calls visit(c1, ..., c7) with the codes of every seven-card hand in the order of enumeration,
// and returns how many hands that is.
template <typename Visit>
[[gnu::always_inline]] inline std::int64_t forEveryHand(const Visit& visit) {
    constexpr int n = holdem::kDeckSize;
    const auto& codes = holdem::kAllCards;
    std::int64_t hands = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int d = b + 1; d < n; ++d)
                for (int e = d + 1; e < n; ++e)
                    for (int f = e + 1; f < n; ++f)
                        for (int g = f + 1; g < n; ++g)
                            for (int h = g + 1; h < n; ++h) {
                                visit(codes[a], codes[b], codes[d], codes[e], codes[f], codes[g],
                                      codes[h]);
                                ++hands;
                            }
    return hands;
}

void BM_EvaluateAllHands(benchmark::State& state) {
    std::int64_t hands = 0;
    for (auto _ : state) hands += forEveryHand(evaluateOne);
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_EvaluateAllHands)->Unit(benchmark::kMillisecond);

// 4,194,304 random deals from a fixed seed, far more than a branch predictor can learn, made once
// for every benchmark that uses them.
const std::vector<std::array<std::int16_t, 7>>& randomHands() {
    static const auto hands = [] {
        std::mt19937 generator(20261222);
        std::array<CardCode, holdem::kDeckSize> deck = holdem::kAllCards;
        std::vector<std::array<std::int16_t, 7>> made(std::size_t{1} << 22);
        for (auto& hand : made) {
            for (int i = 0; i < 7; ++i) {
                std::uniform_int_distribution<int> pick(i, holdem::kDeckSize - 1);
                std::swap(deck[i], deck[pick(generator)]);
                hand[i] = static_cast<std::int16_t>(deck[i]);
            }
        }
        return made;
    }();
    return hands;
}

// Calls `one` on every random hand and reports hands per second.
template <void (*one)(CardCode, CardCode, CardCode, CardCode, CardCode, CardCode, CardCode)>
void runOverRandomHands(benchmark::State& state) {
    const auto& hands = randomHands();
    for (auto _ : state) {
        for (const auto& c : hands) one(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * hands.size()));
}

void BM_EvaluateRandomHands(benchmark::State& state) {
    runOverRandomHands<evaluateOne>(state);
}
BENCHMARK(BM_EvaluateRandomHands)->Unit(benchmark::kMillisecond);

void BM_FillRandomHands(benchmark::State& state) {
    runOverRandomHands<fillOne>(state);
}
BENCHMARK(BM_FillRandomHands)->Unit(benchmark::kMillisecond);

// The first N cards of each random deal, as codes of the type Code.
template <std::size_t N, typename Code = CardCode>
const std::vector<std::array<Code, N>>& randomHandsOf() {
    static const auto hands = [] {
        std::vector<std::array<Code, N>> made;
        made.reserve(randomHands().size());
        for (const auto& deal : randomHands()) {
            std::array<Code, N> hand{};
            std::copy(deal.begin(), deal.begin() + N, hand.begin());
            made.push_back(hand);
        }
        return made;
    }();
    return hands;
}

// A caller's own loop over its hands, handStrength inline in it, every strength stored. Not
// inlined itself, so that callgrind can count the loop: --toggle-collect='*strengthsInLoop*'.
template <std::size_t N>
[[gnu::noinline]] void strengthsInLoop(const std::vector<std::array<CardCode, N>>& hands,
                                       std::vector<std::uint16_t>& strengths) {
    for (std::size_t i = 0; i < hands.size(); ++i)
        strengths[i] = static_cast<std::uint16_t>(holdem::handStrength(hands[i]));
}

// Runs `strengthsOf` over the random hands of N cards, of codes of the type Code, keeping every
// strength.
template <std::size_t N, typename Code = CardCode, typename StrengthsOf>
void runStrengths(benchmark::State& state, const StrengthsOf& strengthsOf) {
    const auto& hands = randomHandsOf<N, Code>();
    std::vector<std::uint16_t> strengths(hands.size());
    for (auto _ : state) {
        strengthsOf(hands, strengths);
        benchmark::DoNotOptimize(strengths.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * hands.size()));
}

template <std::size_t N>
void BM_HandStrengthRandom(benchmark::State& state) {
    runStrengths<N>(state, strengthsInLoop<N>);
}
BENCHMARK(BM_HandStrengthRandom<5>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthRandom<6>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthRandom<7>)->Unit(benchmark::kMillisecond);

// The library's own loop, one call for all the hands: --toggle-collect='*handStrengths*'.
template <std::size_t N>
void BM_HandStrengthsRandom(benchmark::State& state) {
    runStrengths<N>(
        state, [](const auto& hands, auto& strengths) { holdem::handStrengths(hands, strengths); });
}
BENCHMARK(BM_HandStrengthsRandom<5>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthsRandom<6>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthsRandom<7>)->Unit(benchmark::kMillisecond);

// A caller's loop over rows of 16-bit codes, each row widened into CardCode for handStrength:
// --toggle-collect='*strengthsInLoop16*'.
template <std::size_t N>
[[gnu::noinline]] void strengthsInLoop16(const std::vector<std::array<std::int16_t, N>>& hands,
                                         std::vector<std::uint16_t>& strengths) {
    for (std::size_t i = 0; i < hands.size(); ++i) {
        std::array<CardCode, N> hand{};
        std::copy(hands[i].begin(), hands[i].end(), hand.begin());
        strengths[i] = static_cast<std::uint16_t>(holdem::handStrength(hand));
    }
}

template <std::size_t N>
void BM_HandStrengthRandom16(benchmark::State& state) {
    runStrengths<N, std::int16_t>(state, strengthsInLoop16<N>);
}
BENCHMARK(BM_HandStrengthRandom16<5>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthRandom16<6>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthRandom16<7>)->Unit(benchmark::kMillisecond);

// The library's own loop over rows of 16-bit codes: --toggle-collect='*handStrengths*'.
template <std::size_t N>
void BM_HandStrengthsRandom16(benchmark::State& state) {
    runStrengths<N, std::int16_t>(
        state, [](const auto& hands, auto& strengths) { holdem::handStrengths(hands, strengths); });
}
BENCHMARK(BM_HandStrengthsRandom16<5>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthsRandom16<6>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandStrengthsRandom16<7>)->Unit(benchmark::kMillisecond);

// The strength of every seven-card hand in the order of enumeration, each written afresh into
// memory that the optimiser knows nothing of, every strength kept. Not inlined, so that callgrind
// can count it: --toggle-collect='*strengthOfEveryHand*'.
[[gnu::noinline]] std::int64_t strengthOfEveryHand() {
    std::array<CardCode, 7> hand{};
    return forEveryHand([&](CardCode c1, CardCode c2, CardCode c3, CardCode c4, CardCode c5,
                            CardCode c6, CardCode c7) {
        hand = {c1, c2, c3, c4, c5, c6, c7};
        benchmark::DoNotOptimize(hand);
        benchmark::DoNotOptimize(holdem::handStrength(hand));
    });
}

void BM_HandStrengthAllHands(benchmark::State& state) {
    std::int64_t hands = 0;
    for (auto _ : state) hands += strengthOfEveryHand();
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_HandStrengthAllHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
