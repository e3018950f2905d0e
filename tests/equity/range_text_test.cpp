// Tests of the shortest range text: the texts of known ranges, its round trip through the parser
// for random sets of hands, and its length against an exhaustive search of the texts of one
// first rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "holdem/equity/range.h"

namespace holdem {
namespace {

TEST(RangeTextTest, KnownRangesGetTheirShortestText) {
    const struct {
        const char* range;
        const char* text;
    } cases[] = {
        {"AA", "AA"},
        {"KK,AA", "KK+"},
        {"99-66", "99-66"},
        {"77,66", "77-66"},
        {"AKs,AKo", "AK"},
        {"QQ+,AKs", "QQ+,AKs"},
        {"A2s+", "A2s+"},
        {"KQs-K9s", "K9s+"},
        {"KJs-K9s", "KJs-K9s"},
        {"KQs,KTs", "KQs,KTs"},
        {"K2s+,KTo+", "KT+,K2s+"},
        {"KT+,K9s", "KT+,K9s"},
        {"22+,A2s+,KTo+", "22+,A2s+,KTo+"},
        {"AhKh", "AhKh"},
        {"AKs,AhKd", "AKs,AhKd"},
        {"Kh Ah, 2c2d", "AhKh,2c2d"},
        {"random", "random"},
    };
    for (const auto& c : cases) EXPECT_EQ(rangeText(parseRange(c.range)), c.text) << c.range;
}

TEST(RangeTextTest, RepeatsCountOnceAndBadHandsAreRefused) {
    const auto hands = parseRange("AKs");
    std::vector<HoleCards> twice = hands;
    twice.insert(twice.end(), hands.rbegin(), hands.rend());
    twice.push_back({313, 314});  // KdAd, in the other order
    EXPECT_EQ(rangeText(twice), "AKs");
    EXPECT_EQ(rangeText(std::vector<HoleCards>{}), "");
    EXPECT_THROW(rangeText(std::vector<HoleCards>{{114, 114}}), std::invalid_argument);
    EXPECT_THROW(rangeText(std::vector<HoleCards>{{114, 115}}), std::invalid_argument);
}

TEST(RangeTextTest, EachWeightsHandsFollowThoseOfWeightOneAsAnItemOrAGroup) {
    const struct {
        const char* range;
        const char* text;
    } cases[] = {
        {"AKs:0.5", "AKs:0.5"},
        {"AKs@50,QQ+", "QQ+,AKs:0.5"},
        {"0.5(AKs,QQ)", "0.5(QQ,AKs)"},
        {"AKs:1,AKo", "AK"},
        {"AKs:0,QQ", "QQ"},
        {"random:0.25", "random:0.25"},
        {"KK:0.5,AA:0.75,QQ:0.5,AhKh:0.5", "AA:0.75,0.5(KK-QQ,AhKh)"},
        {"AKs@33.3", "AKs:0.333"},
        {"AKs:0.00001", "AKs:0.00001"},
        {"0.1(AKs),AKo:0.2,QQ", "QQ,AKo:0.2,AKs:0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rangeText(parseWeightedRange(c.range)), c.text) << c.range;
}

TEST(RangeTextTest, WeightsOutsideZeroToOneOrTwoWeightsOfAHandAreRefused) {
    const HoleCards aces{114, 214};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<WeightedHand> hands;
    } cases[] = {
        {"above 1", {{aces, 1.5}}},
        {"below 0", {{aces, -0.5}}},
        {"not a number", {{aces, nan}}},
        {"two weights", {{aces, 0.5}, {aces, 0.25}}},
        {"two weights, one of them 0", {{aces, 0}, {{214, 114}, 1}}},
    };
    for (const auto& c : cases) EXPECT_THROW(rangeText(c.hands), std::invalid_argument) << c.name;
    EXPECT_EQ(rangeText(std::vector<WeightedHand>{{aces, 0.5}, {{214, 114}, 0.5}}), "AhAc:0.5");
    // The least weights, subnormal ones among them, are written out in full and read back.
    for (const double weight : {std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(), 1e-300, 0.1 + 0.2}) {
        const std::vector<WeightedHand> hands = {{aces, weight}};
        EXPECT_EQ(parseWeightedRange(rangeText(hands)), hands) << weight;
    }
}

TEST(RangeTextTest, RandomSetsOfHandsReadBackAsThemselves) {
    const std::vector<HoleCards> all = parseRange("random");
    const std::vector<std::string> kinds = {"QQ+", "A2s+", "KTo+",    "99-66", "AK",     "T9s",
                                            "87o", "J2+",  "65s-62s", "22",    "Q8o-Q5o"};
    std::mt19937 generator(20270102);
    for (int round = 0; round < 300; ++round) {
        std::set<HoleCards> chosen;
        std::uniform_int_distribution<int> many(0, 4);
        for (int k = many(generator); k > 0; --k) {
            const auto kind = parseRange(kinds[generator() % kinds.size()]);
            chosen.insert(kind.begin(), kind.end());
        }
        for (int h = many(generator) * 3; h > 0; --h) chosen.insert(all[generator() % all.size()]);
        if (chosen.empty()) continue;
        const std::vector<HoleCards> hands(chosen.begin(), chosen.end());
        const std::string text = rangeText(hands);
        EXPECT_EQ(parseRange(text), hands) << text;
    }
}

TEST(RangeTextTest, RandomWeightedRangesReadBackWithTheirWeights) {
    const std::vector<HoleCards> all = parseRange("random");
    const std::vector<std::string> kinds = {"QQ+", "A2s+", "KTo+", "99-66", "AK", "T9s", "J2+"};
    std::mt19937_64 generator(20270102);
    std::uniform_real_distribution<double> anyWeight(0, 1);
    for (int round = 0; round < 300; ++round) {
        // A few weights, some of them any double, each given to kinds and single hands.
        std::map<HoleCards, double> chosen;
        const std::vector<double> weights = {1, 0.5, 1e-5, anyWeight(generator)};
        for (int k = static_cast<int>(generator() % 5); k > 0; --k) {
            const double weight = weights[generator() % weights.size()];
            for (const HoleCards& hand : parseRange(kinds[generator() % kinds.size()]))
                chosen[hand] = weight;
        }
        for (int h = static_cast<int>(generator() % 8); h > 0; --h)
            chosen[all[generator() % all.size()]] = weights[generator() % weights.size()];
        if (chosen.empty()) continue;
        std::vector<WeightedHand> hands;
        for (const auto& [cards, weight] : chosen) hands.push_back({cards, weight});
        const std::string text = rangeText(hands);
        EXPECT_EQ(parseWeightedRange(text), hands) << text;
    }
}

// The characters of the shortest text of the kinds of first rank 5 given by the suited and
// offsuit second ranks (bits 0 to 2 for 2 to 4), found by trying every set of items that one
// first rank's text can hold: each of the three forms over each span of second ranks.
std::size_t shortestByTrial(unsigned suited, unsigned offsuit) {
    struct Item {
        int form;  // 0 suited, 1 offsuit, 2 both
        int low;   // second ranks' bits, 0 for 2
        int high;
    };
    std::vector<Item> items;
    for (int form = 0; form < 3; ++form) {
        for (int low = 0; low < 3; ++low) {
            for (int high = low; high < 3; ++high) items.push_back({form, low, high});
        }
    }
    std::size_t best = ~std::size_t{0};
    for (unsigned chosen = 0; chosen < (1U << items.size()); ++chosen) {
        unsigned s = 0;
        unsigned o = 0;
        std::size_t length = 0;
        bool fits = true;
        for (std::size_t i = 0; i < items.size() && fits; ++i) {
            if ((chosen >> i & 1U) == 0) continue;
            const Item& item = items[i];
            const unsigned bits = ((1U << (item.high + 1)) - 1) & ~((1U << item.low) - 1);
            const std::size_t kind = item.form == 2 ? 2 : 3;
            // "54s", "52s+" up to the 4, or "54s-53s"; and a comma before all but the first.
            length += (item.low == item.high ? kind
                       : item.high == 2      ? kind + 1
                                             : 2 * kind + 1) +
                      (length == 0 ? 0 : 1);
            // An item names only kinds the set holds, in each form it stands for.
            if (item.form != 1) {
                s |= bits;
                fits = fits && (bits & suited) == bits;
            }
            if (item.form != 0) {
                o |= bits;
                fits = fits && (bits & offsuit) == bits;
            }
        }
        if (fits && s == suited && o == offsuit) best = std::min(best, length);
    }
    return best;
}

TEST(RangeTextTest, EveryTextOfOneFirstRankIsAsShortAsAnyOther) {
    // All 64 sets of whole kinds of first rank 5 (second ranks 2 to 4), suited and offsuit.
    for (unsigned suited = 0; suited < 8; ++suited) {
        for (unsigned offsuit = 0; offsuit < 8; ++offsuit) {
            if (suited == 0 && offsuit == 0) continue;
            std::string range;
            for (int second = 0; second < 3; ++second) {
                const std::string kind = std::string("5") + "234"[second];
                if ((suited >> second & 1U) != 0) range += (range.empty() ? "" : ",") + kind + "s";
                if ((offsuit >> second & 1U) != 0) range += (range.empty() ? "" : ",") + kind + "o";
            }
            const std::string text = rangeText(parseRange(range));
            EXPECT_EQ(text.size(), shortestByTrial(suited, offsuit)) << range << " as " << text;
            EXPECT_EQ(parseRange(text), parseRange(range)) << range << " as " << text;
        }
    }
}

}  // namespace
}  // namespace holdem
