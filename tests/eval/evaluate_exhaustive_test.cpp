// Every one of the 133,784,560 seven-card hands, classified and given its strength, each checked
// against the best of its 21 five-card hands as the tests' own plain five-card rule judges them.
// One pass serves both, as the judge takes most of the time.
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
    std::int64_t strengthsOutOfScale = 0;  // not in 1 to kStrongest
    std::int64_t tiesBroken = 0;           // hands the judge ties but the strength does not
};

// Judge values stay below 9 << 20: the category in bits 20 and up, five ranks of four bits below.
constexpr std::size_t kJudgeValues = std::size_t{9} << 20;
constexpr std::uint32_t kStrongest = 4'824;

// For each judge value, the strength of the first hand seen with it, or 0.
using StrengthOfValue = std::atomic<std::uint32_t>[];

// The 21 ways to choose the positions of the two hole cards among seven.
constexpr auto kHolePositions = [] {
    std::array<std::pair<int, int>, 21> positions{};
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) positions[n++] = {i, j};
    }
    return positions;
}();

// Checks one hand's classification, and keeps its strength under the judge's value. The hole cards
// are two of the seven, chosen by the hand so that every pair of positions serves; the table cards
// follow in ascending order.
void checkHand(const std::array<int, 7>& c, const FiveCardTable& table,
               std::atomic<std::uint32_t>* strengthOfValue, Tally& tally) {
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

    const std::int32_t best = table.bestOfSeven(c);

    if (strength == 0 || strength > kStrongest) {
        ++tally.strengthsOutOfScale;
    } else {
        std::uint32_t seen = 0;
        if (!strengthOfValue[static_cast<std::size_t>(best)].compare_exchange_strong(
                seen, strength, std::memory_order_relaxed) &&
            seen != strength) {
            ++tally.tiesBroken;
        }
    }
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
    const FiveCardTable table;
    const auto strengthOfValue = std::make_unique<StrengthOfValue>(kJudgeValues);
    const auto tallies =
        reference::forEveryHand<Tally>([&](const std::array<int, 7>& cards, Tally& tally) {
            checkHand(cards, table, strengthOfValue.get(), tally);
        });

    Tally total;
    for (const Tally& tally : tallies) {
        for (int i = 0; i < kCategories; ++i) total.categories[i] += tally.categories[i];
        total.royalFlushes += tally.royalFlushes;
        total.mismatches += tally.mismatches;
        total.examples.insert(total.examples.end(), tally.examples.begin(), tally.examples.end());
        total.strengthsOutOfScale += tally.strengthsOutOfScale;
        total.tiesBroken += tally.tiesBroken;
    }
    EXPECT_EQ(total.mismatches, 0);
    for (const std::string& example : total.examples) ADD_FAILURE() << example;

    // The published counts of seven-card hands.
    constexpr std::array<std::int64_t, kCategories> published = {23'294'460, 58'627'800, 31'433'400,
                                                                 6'461'620,  6'180'020,  4'047'644,
                                                                 3'473'184,  224'848,    41'584};
    for (int i = 0; i < kCategories; ++i) EXPECT_EQ(total.categories[i], published[i]) << i;
    EXPECT_EQ(total.royalFlushes, 4'324);

    // Hands the judge ties share one strength; hands it orders are ordered the same way, so the
    // strengths rise with the judge's values.
    EXPECT_EQ(total.strengthsOutOfScale, 0);
    EXPECT_EQ(total.tiesBroken, 0);
    std::uint32_t previous = 0;
    std::int64_t distinct = 0;
    std::int64_t outOfOrder = 0;
    for (std::size_t value = 0; value < kJudgeValues; ++value) {
        const std::uint32_t strength = strengthOfValue[value].load(std::memory_order_relaxed);
        if (strength == 0) continue;
        ++distinct;
        if (strength <= previous) ++outOfOrder;
        previous = strength;
    }
    EXPECT_EQ(outOfOrder, 0);
    // The published number of classes of seven-card hands that tie.
    EXPECT_EQ(distinct, 4'824);
    EXPECT_EQ(previous, kStrongest);
}

}  // namespace
