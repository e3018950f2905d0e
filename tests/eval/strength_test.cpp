// Tests of the strength that orders hands as a showdown does.
#include "holdem/eval/strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "holdem/version.h"

namespace holdem {
namespace {

using Five = std::array<CardCode, 5>;
using Six = std::array<CardCode, 6>;
using Cards = std::array<CardCode, 7>;

// Feeds handStrength arrays of five, six and seven card codes and checks only the numbers it
// returns. A code is the suit times 100 plus the rank, so 114 is an ace and 102 the two of the
// same suit. The tests take in turn the order between hands, the order of cards within a hand, the
// agreement between hand sizes, the ends of the scale and input that is no card. A greater number
// is a stronger hand, and equal numbers are a tie.
TEST(HandStrengthTest, OrdersHandsAsAShowdownDoes) {
    // Each row: a hand that beats the next one, or ties with it.
    const struct {
        const char* name;
        Cards better;
        Cards worse;
        // True asks for equal strengths; false asks for better to be strictly greater, so two
        // equal numbers fail there.
        bool tie;
    } cases[] = {
        {"suits never count",
         {114, 213, 309, 405, 103, 202, 307},
         {414, 113, 209, 305, 403, 102, 207},
         true},
        {"cards past the best five do not count",
         {114, 213, 309, 405, 104, 202, 307},
         {114, 213, 309, 405, 103, 202, 407},
         true},
        {"the fifth kicker decides a high card",
         {114, 213, 309, 407, 105, 203, 302},
         {114, 213, 309, 407, 104, 203, 302},
         false},
        {"a pair beats the best high card",
         {102, 202, 303, 404, 105, 207, 308},
         {114, 213, 312, 410, 109, 207, 306},
         false},
        {"the pair's rank before its kickers",
         {103, 203, 304, 405, 107, 208, 309},
         {102, 202, 314, 413, 112, 210, 308},
         false},
        {"a third pair is the kicker of two pair",
         {113, 213, 312, 412, 105, 205, 309},
         {113, 213, 312, 412, 104, 208, 303},
         false},
        {"the ace-low straight is the lowest",
         {102, 203, 304, 405, 106, 211, 313},
         {114, 202, 303, 404, 105, 211, 313},
         false},
        {"a straight counts by its top card",
         {106, 207, 308, 409, 110, 202, 303},
         {105, 206, 307, 408, 109, 202, 303},
         false},
        {"a flush beats a straight",
         {102, 104, 106, 108, 111, 303, 405},
         {110, 211, 312, 413, 114, 202, 303},
         false},
        {"a flush by its five highest cards",
         {114, 112, 110, 108, 103, 102, 307},
         {114, 112, 110, 108, 102, 213, 313},
         false},
        {"flushes of other suits tie",
         {114, 112, 110, 108, 103, 202, 307},
         {414, 412, 410, 408, 403, 102, 207},
         true},
        {"the low cards of a six-card flush do not count",
         {114, 112, 110, 108, 104, 103, 207},
         {114, 112, 110, 108, 104, 102, 307},
         true},
        {"a full house beats a flush",
         {102, 202, 302, 103, 203, 404, 405},
         {114, 113, 112, 111, 109, 202, 303},
         false},
        {"the three of a full house before its pair",
         {103, 203, 303, 102, 202, 404, 405},
         {102, 202, 302, 114, 214, 413, 412},
         false},
        {"of two threes the higher is the three",
         {109, 209, 309, 108, 208, 308, 402},
         {109, 209, 309, 108, 208, 407, 406},
         true},
        {"four of a kind by its kicker",
         {105, 205, 305, 405, 114, 202, 303},
         {105, 205, 305, 405, 113, 212, 311},
         false},
        {"the ace-low straight flush beats four aces",
         {114, 102, 103, 104, 105, 209, 311},
         {114, 214, 314, 414, 113, 213, 313},
         false},
        {"a royal flush beats a king-high one",
         {114, 113, 112, 111, 110, 109, 208},
         {413, 412, 411, 410, 409, 408, 114},
         false},
    };
    for (const auto& c : cases) {
        const std::uint32_t better = handStrength(c.better);
        const std::uint32_t worse = handStrength(c.worse);
        if (c.tie) {
            // Ties must be exact: in the second row both hands play 14 13 9 7 5, and the 4 or 3
            // left over must not show in the number.
            EXPECT_EQ(better, worse) << c.name;
        } else {
            EXPECT_GT(better, worse) << c.name;
        }
    }
}

// Takes the strength of the sorted cards as the reference and compares the other orders of the
// same cards with it. The hands are two pair, a flush and an ace-low straight flush.
TEST(HandStrengthTest, TheOrderOfTheCardsDoesNotCount) {
    for (Cards cards :
         {Cards{113, 213, 312, 412, 105, 205, 309}, Cards{102, 104, 106, 108, 111, 303, 405},
          Cards{114, 102, 103, 104, 105, 209, 311}}) {
        // next_permutation returns false after the last order in ascending sequence, so only a
        // sorted start reaches them all: 7! = 5,040 orders of seven distinct codes, the first
        // being the reference.
        std::sort(cards.begin(), cards.end());
        const std::uint32_t strength = handStrength(cards);
        while (std::next_permutation(cards.begin(), cards.end())) {
            // The assertion ends the test at the first mismatch instead of reporting up to 5,039
            // of them per hand.
            ASSERT_EQ(handStrength(cards), strength) << cards[0] << ' ' << cards[6];
        }
    }
}

// The five-card strength is the reference that the longer hands must equal. Added cards may still
// touch the best five: 109 is a sixth card of the royal flush's suit and 214 pairs its ace, yet
// neither may alter the number.
TEST(HandStrengthTest, TheBestFiveCardsDecideWhateverTheNumberOfCards) {
    // Each row: five cards, and six and seven whose best five are those.
    const struct {
        const char* name;
        Five five;
        Six six;
        Cards seven;
    } cases[] = {
        {"a flush",
         {114, 112, 110, 108, 103},
         {114, 112, 110, 108, 103, 202},
         {114, 112, 110, 108, 103, 202, 307}},
        {"a pair and its three kickers",
         {109, 209, 314, 412, 105},
         {109, 209, 314, 412, 105, 103},
         {109, 209, 314, 412, 105, 103, 202}},
        {"the ace-low straight",
         {114, 202, 303, 404, 105},
         {114, 202, 303, 404, 105, 211},
         {114, 202, 303, 404, 105, 211, 313}},
        {"four of a kind by its kicker",
         {105, 205, 305, 405, 114},
         {105, 205, 305, 405, 114, 113},
         {105, 205, 305, 405, 114, 113, 212}},
        {"the royal flush",
         {114, 113, 112, 111, 110},
         {114, 113, 112, 111, 110, 109},
         {114, 113, 112, 111, 110, 109, 214}},
    };
    for (const auto& c : cases) {
        const std::uint32_t five = handStrength(c.five);
        EXPECT_EQ(handStrength(c.six), five) << c.name;
        EXPECT_EQ(handStrength(c.seven), five) << c.name;
    }
}

// Strengths of five, six and seven cards must share one scale, so that they can be compared
// directly.
TEST(HandStrengthTest, HandsOfDifferentSizesAreComparedByTheirBestFive) {
    // Each row: the strengths of a hand and of a weaker one of another size.
    const struct {
        const char* name;
        // Strengths are stored rather than cards, since hands of different sizes are arrays of
        // different types.
        std::uint32_t better;
        std::uint32_t worse;
    } cases[] = {
        {"six cards make a full house of two threes, five at best three nines",
         handStrength(Six{109, 209, 309, 108, 208, 308}),
         handStrength(Five{109, 209, 309, 114, 213})},
        {"a pair of twos beats the best high card that seven cards hold",
         handStrength(Five{102, 202, 303, 404, 105}),
         handStrength(Cards{114, 213, 312, 411, 109, 207, 306})},
        {"seven cards find a straight that five of them lack",
         handStrength(Cards{106, 207, 308, 409, 110, 202, 303}),
         handStrength(Five{106, 207, 308, 409, 202})},
    };
    for (const auto& c : cases) EXPECT_GT(c.better, c.worse) << c.name;
}

// Five unpaired cards need at least a 7 on top, as 2 3 4 5 6 is a straight. Seven need a 9,
// because seven different ranks up to 8 are all of 2 to 8, which holds a straight too.
TEST(HandStrengthTest, TheWorstAndTheBestHandsAreTheEndsOfTheScale) {
    EXPECT_EQ(handStrength(Five{102, 203, 304, 405, 107}), 1U);  // 7 high: 2 3 4 5 7
    // Seven cards hold at worst 9 high: their best five are 9 8 7 5 4.
    EXPECT_EQ(handStrength(Cards{102, 203, 304, 405, 107, 208, 309}),
              handStrength(Five{104, 205, 307, 408, 109}));
    EXPECT_EQ(handStrength(Five{114, 113, 112, 111, 110}), 7'462U);
    EXPECT_EQ(handStrength(Cards{114, 113, 112, 111, 110, 202, 303}), 7'462U);
    // The constant must equal the strength just checked for the royal flush, so the two have to
    // change together.
    EXPECT_EQ(kStrongestHand, 7'462U);
}

// Codes need not be cards for the result to stay bounded. The check is on the upper end, so 0 is
// accepted as well.
TEST(HandStrengthTest, AnyIntegersGiveANumberOnTheScale) {
    const struct {
        const char* name;
        Cards cards;
    } cases[] = {
        {"zeros", {}},
        {"one card seven times", {114, 114, 114, 114, 114, 114, 114}},
        {"five cards of one suit twice", {102, 102, 103, 103, 104, 105, 106}},
        {"not cards", {101, 115, 100, 0, 99, 500, 511}},
        {"far outside", {-1, INT_MIN, INT_MAX, 512, 4096, -414, 1 << 20}},
    };
    for (const auto& c : cases) {
        const Cards& s = c.cards;
        EXPECT_LE(handStrength(s), 7'462U) << c.name;
        // The first six and the first five codes of the row run the other two sizes; in the last
        // row the five are -1, INT_MIN, INT_MAX, 512 and 4096.
        EXPECT_LE(handStrength(Six{s[0], s[1], s[2], s[3], s[4], s[5]}), 7'462U) << c.name;
        EXPECT_LE(handStrength(Five{s[0], s[1], s[2], s[3], s[4]}), 7'462U) << c.name;
    }
}

// The worst and the best hand of each category, with the strengths that the count of tying sets
// in each category gives them, worst first: 1,277 high cards, 2,860 pairs, 858 two pairs, 858
// threes of a kind, 10 straights, 1,277 flushes, 156 full houses, 156 fours of a kind and 10
// straight flushes.
const struct CategoryEnd {
    const char* name;
    Five cards;
    std::uint32_t strength;
    HandCategory category;
} kCategoryEnds[] = {
    {"7 high", {102, 203, 304, 405, 107}, 1, HighCard},
    {"A K Q J 9 high", {114, 213, 312, 411, 109}, 1'277, HighCard},
    {"twos with 5 4 3", {102, 202, 303, 404, 105}, 1'278, OnePair},
    {"aces with K Q J", {114, 214, 313, 412, 111}, 4'137, OnePair},
    {"threes and twos with 4", {103, 203, 302, 402, 104}, 4'138, TwoPair},
    {"aces and kings with Q", {114, 214, 313, 413, 112}, 4'995, TwoPair},
    {"three twos with 4 3", {102, 202, 302, 404, 103}, 4'996, ThreeOfAKind},
    {"three aces with K Q", {114, 214, 314, 413, 112}, 5'853, ThreeOfAKind},
    {"straight to the five", {114, 202, 303, 404, 105}, 5'854, Straight},
    {"straight to the ace", {110, 211, 312, 413, 114}, 5'863, Straight},
    {"flush 7 5 4 3 2", {102, 103, 104, 105, 107}, 5'864, Flush},
    {"flush A K Q J 9", {214, 213, 212, 211, 209}, 7'140, Flush},
    {"twos full of threes", {102, 202, 302, 103, 203}, 7'141, FullHouse},
    {"aces full of kings", {114, 214, 314, 113, 213}, 7'296, FullHouse},
    {"four twos with 3", {102, 202, 302, 402, 103}, 7'297, FourOfAKind},
    {"four aces with K", {114, 214, 314, 414, 113}, 7'452, FourOfAKind},
    {"straight flush to the five", {314, 302, 303, 304, 305}, 7'453, StraightFlush},
    {"royal flush", {410, 411, 412, 413, 414}, 7'462, StraightFlush},
};

// The major version whose strengths these are (those of 3.0.0 and 4.0.0 too). A release that gives
// any hand another strength changes what stored strengths mean, and so is a new major version: this
// and the rows change with it, and the test stops such a change under the same major version.
constexpr int kMajorVersionOfTheStrengths = 5;

TEST(HandStrengthTest, EachCategoryEndsWhereItsCountsOfTiesPutIt) {
    EXPECT_EQ(HOLDEM_VERSION_MAJOR, kMajorVersionOfTheStrengths);
    for (const auto& c : kCategoryEnds) EXPECT_EQ(handStrength(c.cards), c.strength) << c.name;
}

TEST(HandStrengthsTest, GiveEveryHandItsStrength) {
    std::vector<Five> fives;
    std::vector<Six> sixes;
    std::vector<Cards> sevens;
    for (const auto& c : kCategoryEnds) {
        const Five& f = c.cards;
        fives.push_back(f);
        // The hand grown by one and by two cards that it lacks, for the six- and seven-card calls.
        std::vector<CardCode> spare;
        for (const CardCode code : {402, 403, 302, 303, 202, 203})
            if (std::find(f.begin(), f.end(), code) == f.end()) spare.push_back(code);
        sixes.push_back({f[0], f[1], f[2], f[3], f[4], spare[0]});
        sevens.push_back({f[0], f[1], f[2], f[3], f[4], spare[0], spare[1]});
    }
    std::vector<std::uint16_t> ofFives(fives.size());
    std::vector<std::uint16_t> ofSixes(sixes.size());
    std::vector<std::uint16_t> ofSevens(sevens.size());
    handStrengths(fives, ofFives);
    handStrengths(sixes, ofSixes);
    handStrengths(sevens, ofSevens);
    for (std::size_t i = 0; i < fives.size(); ++i) {
        const CategoryEnd& c = kCategoryEnds[i];
        EXPECT_EQ(ofFives[i], c.strength) << c.name;
        EXPECT_EQ(ofSixes[i], handStrength(sixes[i])) << c.name;
        EXPECT_EQ(ofSevens[i], handStrength(sevens[i])) << c.name;
    }
}

TEST(HandStrengthsTest, RowsOfSixteenBitCodesGiveTheStrengthsOfTheSameIntegers) {
    // Cards, and integers that are not cards, which must read as the same integers as CardCode
    // do: the same number, and nothing outside the tables.
    const std::vector<std::array<std::int16_t, 7>> rows = {
        {414, 413, 412, 411, 410, 202, 303}, {102, 203, 304, 405, 106, 207, 308},
        {114, 214, 314, 414, 113, 213, 102}, {-1, 0, 511, 512, -32768, 32767, 115},
        {114, 114, 114, 114, 114, 114, 114},
    };
    std::vector<std::array<std::int16_t, 5>> fives;
    std::vector<std::array<std::int16_t, 6>> sixes;
    for (const auto& row : rows) {
        fives.push_back({row[0], row[1], row[2], row[3], row[4]});
        sixes.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    }
    std::vector<std::uint16_t> ofFives(rows.size());
    std::vector<std::uint16_t> ofSixes(rows.size());
    std::vector<std::uint16_t> ofSevens(rows.size());
    handStrengths(fives, ofFives);
    handStrengths(sixes, ofSixes);
    handStrengths(rows, ofSevens);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Cards wide{};
        std::copy(rows[i].begin(), rows[i].end(), wide.begin());
        EXPECT_EQ(ofSevens[i], handStrength(wide)) << i;
        EXPECT_EQ(ofSixes[i],
                  handStrength(Six{wide[0], wide[1], wide[2], wide[3], wide[4], wide[5]}))
            << i;
        EXPECT_EQ(ofFives[i], handStrength(Five{wide[0], wide[1], wide[2], wide[3], wide[4]})) << i;
        EXPECT_LE(ofSevens[i], kStrongestHand) << i;
    }
    EXPECT_EQ(ofFives[0], kStrongestHand);
    std::vector<std::uint16_t> tooFew(rows.size() - 1);
    EXPECT_THROW(handStrengths(rows, tooFew), std::invalid_argument);
}

TEST(HandStrengthsTest, RefuseAsManyStrengthsAsTheyHaveNot) {
    const std::vector<Cards> hands(3);
    std::vector<std::uint16_t> tooFew(2);
    std::vector<std::uint16_t> tooMany(4);
    EXPECT_THROW(handStrengths(hands, tooFew), std::invalid_argument);
    EXPECT_THROW(handStrengths(hands, tooMany), std::invalid_argument);
    std::vector<std::uint16_t> none;
    EXPECT_NO_THROW(handStrengths(std::vector<Cards>{}, none));
}

TEST(CategoryOfTest, EachStrengthHasTheCategoryOfItsHands) {
    for (const auto& c : kCategoryEnds) EXPECT_EQ(categoryOf(c.strength), c.category) << c.name;
    // Every strength between a category's two ends is of that category.
    for (std::size_t end = 0; end + 1 < std::size(kCategoryEnds); end += 2) {
        const auto& first = kCategoryEnds[end];
        const auto& last = kCategoryEnds[end + 1];
        ASSERT_EQ(first.category, last.category);
        for (std::uint32_t strength = first.strength; strength <= last.strength; ++strength)
            EXPECT_EQ(uncheckedCategoryOf(strength), first.category) << strength;
    }
    for (const std::uint32_t outside : {0U, 7'463U, 65'535U, UINT32_MAX}) {
        EXPECT_THROW(static_cast<void>(categoryOf(outside)), std::invalid_argument) << outside;
        EXPECT_LE(static_cast<int>(uncheckedCategoryOf(outside)), kCategories - 1) << outside;
    }
}

}  // namespace
}  // namespace holdem
