// Every one of the 133,784,560 seven-card hands, classified and given its strength, each checked
// against the best of its 21 five-card hands as the tests' own plain five-card rule judges them;
// one pass serves both, as the judge takes most of the time. Before them every five-card hand and
// every six-card hand is given its strength, on the same scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "every_hand.h"
#include "five_card_reference.h"
#include "holdem/cards/card.h"
#include "holdem/eval/evaluate.h"
#include "holdem/eval/hand.h"
#include "holdem/eval/strength.h"

namespace {

using holdem::CardCode;
using holdem::Hand;

using reference::categoryOf;
using reference::codeOf;
using reference::FiveCardTable;
using reference::kDeck;
using reference::rankAt;
using reference::rankOf;
using reference::suitOf;

constexpr int kCategories = 9;

// What the evaluator must leave in the hand, derived from the best five-card value.
Hand expectedHand(std::int32_t best, const std::array<int, 7>& cards, CardCode card1,
                  CardCode card2) {
    Hand expected{};
    const int category = categoryOf(best);
    expected[0] = category;
    const auto r = [&](int position) { return rankAt(best, position); };
    std::array<int, 5> suitCount{};
    for (int card : cards) ++suitCount[suitOf(codeOf(card))];
    const int flushSuit =
        static_cast<int>(std::max_element(suitCount.begin(), suitCount.end()) - suitCount.begin());
    // The judge orders the five ranks by what they count for: the groups, largest first, then
    // the other ranks from the highest down. The evaluator keeps them by the slot layout.
    const auto hand = static_cast<holdem::HandCategory>(category);
    const holdem::SlotLayout& layout = holdem::slotLayoutOf(hand);
    const bool suited = hand == holdem::Flush || hand == holdem::StraightFlush;
    expected[layout.named] = suited ? flushSuit * 100 + r(0) : r(0);
    if (layout.second != 0) expected[layout.second] = r(hand == holdem::TwoPair ? 2 : 3);
    if (hand == holdem::Flush) {
        // Hole cards among the five best of the suit, other than the top and the lowest.
        int slot = layout.firstKicker;
        for (CardCode hole : {card1, card2}) {
            const bool inside =
                rankOf(hole) == r(1) || rankOf(hole) == r(2) || rankOf(hole) == r(3);
            if (suitOf(hole) == flushSuit && inside) expected[slot++] = hole;
        }
    } else if (layout.firstKicker != 0) {
        const int kickers = layout.lastKicker - layout.firstKicker + 1;
        for (int i = 0; i < kickers; ++i) expected[layout.firstKicker + i] = r(5 - kickers + i);
    }
    std::array<int, 7> sorted{};
    for (int i = 0; i < 7; ++i) {
        const CardCode code = codeOf(cards[i]);
        sorted[i] = category == 5 || category == 8 ? code : rankOf(code);
    }
    std::sort(sorted.begin(), sorted.end());
    std::copy(sorted.begin(), sorted.end(), expected.begin() + 7);
    return expected;
}

std::string describe(const Hand& hand) {
    std::ostringstream text;
    for (std::int32_t slot : hand) text << slot << ' ';
    return text.str();
}

struct Tally {
    std::array<std::int64_t, kCategories> categories{};
    std::int64_t royalFlushes = 0;
    std::int64_t mismatches = 0;
    std::vector<std::string> examples;
    std::int64_t hands = 0;
    std::int64_t strengthMismatches = 0;  // not the strength of the best five cards
};

// Judge values stay below 9 << 20: the category in bits 20 and up, five ranks of four bits below.
constexpr std::size_t kJudgeValues = std::size_t{9} << 20;

// For each judge value, the strength of the first hand seen with it, or 0; or a mark that a hand
// with that value was seen.
using OfValue = std::atomic<std::uint32_t>[];

const FiveCardTable& judge() {
    static const FiveCardTable table;
    return table;
}

// The codes of the cards, turned round by a number that the cards give, so that the strength
// meets every order of cards.
template <std::size_t K>
std::array<CardCode, K> codesInSomeOrder(const std::array<int, K>& cards) {
    int sum = 0;
    for (int card : cards) sum += card;
    std::array<CardCode, K> codes{};
    for (std::size_t i = 0; i < K; ++i)
        codes[(i + static_cast<std::size_t>(sum)) % K] = codeOf(cards[i]);
    return codes;
}

// The strength of the five-card hands of each judge value, as the five-card proof finds it.
struct FiveCardStrengths {
    std::vector<std::uint32_t> ofValue = std::vector<std::uint32_t>(kJudgeValues);
    std::int64_t hands = 0;
    std::int64_t tiesBroken = 0;  // hands the judge ties but the strength does not
};

const FiveCardStrengths& fiveCardStrengths() {
    static const FiveCardStrengths found = [] {
        FiveCardStrengths strengths;
        const auto firstOfValue = std::make_unique<OfValue>(kJudgeValues);
        struct Count {
            std::int64_t hands = 0;
            std::int64_t tiesBroken = 0;
        };
        const auto counts =
            reference::forEveryHand<Count, 5>([&](const std::array<int, 5>& cards, Count& count) {
                ++count.hands;
                const std::uint32_t strength = holdem::handStrength(codesInSomeOrder(cards));
                const auto value = static_cast<std::size_t>(judge().valueOf(cards));
                std::uint32_t seen = 0;
                if (!firstOfValue[value].compare_exchange_strong(seen, strength,
                                                                 std::memory_order_relaxed) &&
                    seen != strength) {
                    ++count.tiesBroken;
                }
            });
        for (const Count& count : counts) {
            strengths.hands += count.hands;
            strengths.tiesBroken += count.tiesBroken;
        }
        for (std::size_t value = 0; value < kJudgeValues; ++value)
            strengths.ofValue[value] = firstOfValue[value].load(std::memory_order_relaxed);
        return strengths;
    }();
    return found;
}

// How many judge values are marked.
std::int64_t marked(const std::atomic<std::uint32_t>* seen) {
    std::int64_t count = 0;
    for (std::size_t value = 0; value < kJudgeValues; ++value)
        count += seen[value].load(std::memory_order_relaxed) != 0 ? 1 : 0;
    return count;
}

TEST(EvaluateExhaustiveTest, EveryFiveCardHandIsRankedAsTheJudgeDoes) {
    const FiveCardStrengths& five = fiveCardStrengths();
    EXPECT_EQ(five.hands, 2'598'960);
    EXPECT_EQ(five.tiesBroken, 0);
    // Hands the judge orders are ordered the same way: the strengths rise with the judge's
    // values, from 1 up, one for each of the published 7,462 classes of five-card hands.
    std::uint32_t previous = 0;
    std::int64_t distinct = 0;
    std::int64_t outOfOrder = 0;
    for (const std::uint32_t strength : five.ofValue) {
        if (strength == 0) continue;
        ++distinct;
        if (strength != previous + 1) ++outOfOrder;
        previous = strength;
    }
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(distinct, 7'462);
    EXPECT_EQ(previous, 7'462U);
}

TEST(EvaluateExhaustiveTest, EverySixCardHandHasTheStrengthOfItsBestFive) {
    const FiveCardStrengths& five = fiveCardStrengths();
    const auto seen = std::make_unique<OfValue>(kJudgeValues);
    const auto tallies =
        reference::forEveryHand<Tally, 6>([&](const std::array<int, 6>& cards, Tally& tally) {
            ++tally.hands;
            const auto best = static_cast<std::size_t>(judge().bestOfSix(cards));
            seen[best].store(1, std::memory_order_relaxed);
            if (holdem::handStrength(codesInSomeOrder(cards)) != five.ofValue[best])
                ++tally.strengthMismatches;
        });
    std::int64_t hands = 0;
    std::int64_t mismatches = 0;
    for (const Tally& tally : tallies) {
        hands += tally.hands;
        mismatches += tally.strengthMismatches;
    }
    EXPECT_EQ(hands, 20'358'520);
    EXPECT_EQ(mismatches, 0);
    // The published number of classes of six-card hands that tie.
    EXPECT_EQ(marked(seen.get()), 6'075);
}

// The 21 ways to choose the positions of the two hole cards among seven.
constexpr auto kHolePositions = [] {
    std::array<std::pair<int, int>, 21> positions{};
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) positions[n++] = {i, j};
    }
    return positions;
}();

// Checks one hand's classification and its strength, and marks the judge's value as seen. The hole
// cards are two of the seven, chosen by the hand so that every pair of positions serves; the table
// cards follow in ascending order.
void checkHand(const std::array<int, 7>& c, const FiveCardStrengths& five,
               std::atomic<std::uint32_t>* seen, Tally& tally) {
    const auto [hole1, hole2] =
        kHolePositions[(c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6]) % 21];
    std::array<CardCode, 7> codes{};
    for (int i = 0; i < 7; ++i) codes[i] = codeOf(c[i]);
    CardCode card1 = 0;
    CardCode card2 = 0;
    Hand hand = reference::dealtHand(codes, hole1, hole2, card1, card2);
    const Hand entered = hand;
    // The strength takes the codes in any order: here as dealt, hole cards first.
    const std::uint32_t strength =
        holdem::handStrength({hand[7], hand[8], hand[9], hand[10], hand[11], hand[12], hand[13]});
    holdem::sortHand(hand);
    holdem::classifyHand(hand, card1, card2);

    const std::int32_t best = judge().bestOfSeven(c);
    seen[static_cast<std::size_t>(best)].store(1, std::memory_order_relaxed);
    if (strength != five.ofValue[static_cast<std::size_t>(best)]) ++tally.strengthMismatches;
    const int category = hand[0];
    if (category >= 0 && category < kCategories) ++tally.categories[category];
    if (category == 8 && rankOf(hand[2]) == 14) ++tally.royalFlushes;
    const Hand expected = expectedHand(best, c, card1, card2);
    if (hand != expected) {
        ++tally.mismatches;
        if (tally.examples.size() < 5) {
            tally.examples.push_back("entered " + describe(entered) + "got " + describe(hand) +
                                     "expected " + describe(expected));
        }
    }
}

TEST(EvaluateExhaustiveTest, EveryHandIsClassifiedAndRankedAsTheJudgeDoes) {
    const FiveCardStrengths& five = fiveCardStrengths();
    const auto seen = std::make_unique<OfValue>(kJudgeValues);
    const auto tallies =
        reference::forEveryHand<Tally>([&](const std::array<int, 7>& cards, Tally& tally) {
            checkHand(cards, five, seen.get(), tally);
        });

    Tally total;
    for (const Tally& tally : tallies) {
        for (int i = 0; i < kCategories; ++i) total.categories[i] += tally.categories[i];
        total.royalFlushes += tally.royalFlushes;
        total.mismatches += tally.mismatches;
        total.examples.insert(total.examples.end(), tally.examples.begin(), tally.examples.end());
        total.strengthMismatches += tally.strengthMismatches;
    }
    EXPECT_EQ(total.mismatches, 0);
    for (const std::string& example : total.examples) ADD_FAILURE() << example;

    // The published counts of seven-card hands.
    constexpr std::array<std::int64_t, kCategories> published = {23'294'460, 58'627'800, 31'433'400,
                                                                 6'461'620,  6'180'020,  4'047'644,
                                                                 3'473'184,  224'848,    41'584};
    for (int i = 0; i < kCategories; ++i) EXPECT_EQ(total.categories[i], published[i]) << i;
    EXPECT_EQ(total.royalFlushes, 4'324);

    // Each hand has the strength of its best five cards, so hands the judge ties share one and
    // hands it orders are ordered the same way.
    EXPECT_EQ(total.strengthMismatches, 0);
    // The published number of classes of seven-card hands that tie.
    EXPECT_EQ(marked(seen.get()), 4'824);
}

}  // namespace
