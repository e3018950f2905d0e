// Tests of the range parser: the hands each text means, and the texts it refuses.
#include "holdem/equity/range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace holdem {
namespace {

// The hands of a list of two-card texts, in the parser's order, written independently of it.
std::vector<std::string> textsOf(const std::vector<HoleCards>& hands) {
    std::vector<std::string> texts;
    for (const HoleCards& hand : hands) texts.push_back(textOfHoleCards(hand));
    return texts;
}

TEST(RangeTest, SmallTextsGiveExactlyTheirHands) {
    const struct {
        const char* text;
        std::set<std::string> hands;
    } cases[] = {
        {"AA", {"AhAc", "AhAd", "AhAs", "AcAd", "AcAs", "AdAs"}},
        {"AKs", {"AhKh", "AcKc", "AdKd", "AsKs"}},
        {"KAs", {"AhKh", "AcKc", "AdKd", "AsKs"}},
        {"AhKh", {"AhKh"}},
        {"KhAh", {"AhKh"}},
        {"2c2d", {"2c2d"}},
        {"Ah Kh", {"AhKh"}},
        {"ah KH", {"AhKh"}},
        {"10h9h", {"Th9h"}},
        {"AhKh,Ah Kh, KhAh", {"AhKh"}},
        {"AhKh, AhKh ,AhKh", {"AhKh"}},
        {"tt", {"ThTc", "ThTd", "ThTs", "TcTd", "TcTs", "TdTs"}},
        {"AsKd,QQ-QQ", {"AsKd", "QhQc", "QhQd", "QhQs", "QcQd", "QcQs", "QdQs"}},
    };
    for (const auto& c : cases) {
        const auto texts = textsOf(parseRange(c.text));
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), c.hands) << c.text;
        EXPECT_EQ(texts.size(), c.hands.size()) << c.text << ": a hand twice";
    }
}

TEST(RangeTest, ClassesPlusesAndSpansCountTheirHands) {
    // Counts from the rules: 6 a pair, 4 a suited class, 12 an offsuit one, 16 both.
    const struct {
        const char* text;
        std::size_t hands;
    } cases[] = {
        {"AKo", 12},          {"AK", 16},
        {"QQ+", 18},          {"22+", 78},
        {"AA+", 6},           {"A2s+", 48},
        {"KTo+", 36},         {"KT+", 48},
        {"99-66", 24},        {"66-99", 24},
        {"KQs-K9s", 16},      {"K9s-KQs", 16},
        {"QQ+,AKs", 22},      {"22+,A2s+,KTo+", 162},
        {"random", 1'326},    {"random,AA", 1'326},
        {"AA,KK,QQ,QQ+", 18},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRange(c.text).size(), c.hands) << c.text;
}

TEST(RangeTest, PercentagesAreTheSmallestRunOfStrongestKindsThatReachesThem) {
    // Of the 1,326 hands: 15% is 198.9, reached by the kinds of 200 hands; 0.5% is 6.63, which
    // AA alone (6) does not reach; 100% is every hand.
    const struct {
        const char* text;
        const char* same;  // the same hands written otherwise
        std::size_t hands;
    } cases[] = {
        {"0.5%", "KK+", 12},
        {"1%", "QQ+", 18},
        {"15%", "55+,A9+,A5s+,KJ+,K9s+,QJs", 200},
        {"5%-15%", "66-55,AQo-A9o,ATs-A5s,KJ+,K9s+,QJs", 128},
        {"15%,A2s+", "55+,A9+,A2s+,KJ+,K9s+,QJs", 212},
        {"100%", "random", 1'326},
        {"12.25%", "12.2500%", 0},
    };
    for (const auto& c : cases) {
        const auto hands = parseRange(c.text);
        EXPECT_EQ(hands, parseRange(c.same)) << c.text;
        if (c.hands != 0) {
            EXPECT_EQ(hands.size(), c.hands) << c.text;
        }
    }
}

TEST(RangeTest, PlusRaisesTheSecondRankUpToBelowTheFirst) {
    const auto texts = textsOf(parseRange("KTs+"));
    const std::set<std::string> got(texts.begin(), texts.end());
    std::set<std::string> want;
    for (const char* second : {"T", "J", "Q"}) {
        for (const char* suit : {"h", "c", "d", "s"})
            want.insert(std::string("K") + suit + second + suit);
    }
    EXPECT_EQ(got, want);
}

TEST(RangeTest, EveryHandIsTwoDistinctCardsInOrder) {
    for (const HoleCards& hand : parseRange("random")) {
        EXPECT_TRUE(isValidCard(hand[0]) && isValidCard(hand[1]));
        EXPECT_TRUE(rankOf(hand[0]) > rankOf(hand[1]) ||
                    (rankOf(hand[0]) == rankOf(hand[1]) && suitOf(hand[0]) < suitOf(hand[1])));
    }
    const auto hands = parseRange("random");
    EXPECT_TRUE(std::is_sorted(hands.begin(), hands.end()));
}

// Checks that `parse` refuses the text with a message that quotes the item, gives its position
// and says why.
template <typename Parse>
void expectRefused(Parse parse, const char* text, const char* item, int position, const char* why) {
    try {
        parse(text);
        ADD_FAILURE() << text;
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(item), std::string::npos) << text << ": " << message;
        EXPECT_NE(message.find("character " + std::to_string(position)), std::string::npos)
            << text << ": " << message;
        EXPECT_NE(message.find(why), std::string::npos) << text << ": " << message;
    }
}

TEST(RangeTest, TextThatIsNotARangeNamesTheItemAndWhereItStands) {
    const struct {
        const char* text;
        const char* item;
        int position;
    } cases[] = {
        {"", "\"\"", 1},
        {"AA,", "\"\"", 4},
        {"AA,,KK", "\"\"", 4},
        {"AX", "\"AX\"", 1},
        {"AA, AKx", "\"AKx\"", 5},
        {"AKsx", "\"AKsx\"", 1},
        {"QQ+x", "\"QQ+x\"", 1},
        {"AAs", "\"AAs\"", 1},
        {"AhAh", "\"AhAh\"", 1},
        {"AhKx", "\"AhKx\"", 1},
        {"1h2h", "\"1h2h\"", 1},
        {"99-A8", "\"99-A8\"", 1},
        {"KQs-K9o", "\"KQs-K9o\"", 1},
        {"KQs-J9s", "\"KQs-J9s\"", 1},
        {"AK++", "\"AK++\"", 1},
        {"Random", "\"Random\"", 1},
        {"AKs AQs", "\"AKs AQs\"", 1},
        {"Ah", "\"Ah\"", 1},
        {"AhKhQh", "\"AhKhQh\"", 1},
        {"0%", "\"0%\"", 1},
        {"100.5%", "\"100.5%\"", 1},
        {"AA,15", "\"15\"", 4},
        {"15%%", "\"15%%\"", 1},
        {"1.23456%", "\"1.23456%\"", 1},
        {"15%-5%", "\"15%-5%\"", 1},
        {"0.5%-0.6%", "\"0.5%-0.6%\"", 1},
        {"5%-", "\"5%-\"", 1},
        {"QQ, Ah K", "\"Ah K\"", 5},
    };
    for (const auto& c : cases) expectRefused(parseRange, c.text, c.item, c.position, "");
}

TEST(RangeTest, WeightsInEachFormGiveEveryHandOfTheirItemTheirWeight) {
    // The weight of each kind in the text, written apart from it; a kind absent is not held.
    const struct {
        const char* text;
        std::map<std::string, double> weights;
    } cases[] = {
        {"AKs:0.5", {{"AKs", 0.5}}},
        {"AKs : 0.5", {{"AKs", 0.5}}},
        {"AKs:.25", {{"AKs", 0.25}}},
        {"AKs:1", {{"AKs", 1}}},
        {"AKs:1.000", {{"AKs", 1}}},
        {"AKs@50", {{"AKs", 0.5}}},
        {"AKs@33.3", {{"AKs", 0.333}}},
        {"AKs@100", {{"AKs", 1}}},
        {"QQ+:0.25", {{"QQ", 0.25}, {"KK", 0.25}, {"AA", 0.25}}},
        {"0.5(AKs,QQ)", {{"AKs", 0.5}, {"QQ", 0.5}}},
        {"0.5( AKs , QQ ),KK", {{"AKs", 0.5}, {"QQ", 0.5}, {"KK", 1}}},
        {"AKs:0,QQ", {{"QQ", 1}}},
        {"AKs@0,QQ", {{"QQ", 1}}},
        {"AKs:0.5,AKs@50,0.5(AKs)", {{"AKs", 0.5}}},
        {"AKs,AK:1", {{"AKs", 1}, {"AKo", 1}}},
        {"15%:0.5,AA:0.5", {{"15%", 0.5}}},
        {"Ah Kh:0.75", {{"AhKh", 0.75}}},
    };
    for (const auto& c : cases) {
        std::map<HoleCards, double> want;
        for (const auto& [kind, weight] : c.weights) {
            for (const HoleCards& hand : parseRange(kind)) want[hand] = weight;
        }
        const std::vector<WeightedHand> got = parseWeightedRange(c.text);
        std::map<HoleCards, double> have;
        for (const WeightedHand& hand : got) have[hand.cards] = hand.weight;
        EXPECT_EQ(have, want) << c.text;
        EXPECT_EQ(got.size(), want.size()) << c.text << ": a hand twice";
        EXPECT_TRUE(std::is_sorted(
            got.begin(), got.end(),
            [](const WeightedHand& a, const WeightedHand& b) { return a.cards < b.cards; }))
            << c.text;
    }
}

TEST(RangeTest, ParseRangeReadsWeightsOfOneOnlyAndSaysWhereTheOthersAreRead) {
    EXPECT_EQ(parseRange("AKs:1,QQ@100,KK:0"), parseRange("AKs,QQ"));
    try {
        parseRange("QQ,AKs:0.5");
        ADD_FAILURE() << "parsed";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("0.5"), std::string::npos) << message;
        EXPECT_NE(message.find("parseWeightedRange"), std::string::npos) << message;
    }
}

TEST(RangeTest, BadWeightsNameTheItemAndWhereItStands) {
    const struct {
        const char* text;
        const char* item;
        int position;
        const char* why;
    } cases[] = {
        {"AKs:1.5", "\"AKs:1.5\"", 1, "above 1"},
        {"QQ,AKs@150", "\"AKs@150\"", 4, "above 100%"},
        {"AKs:x", "\"AKs:x\"", 1, "not a weight"},
        {"AKs:", "\"AKs:\"", 1, "not a weight"},
        {"AKs:-0.5", "\"AKs:-0.5\"", 1, "not a weight"},
        {"AKs:1e-3", "\"AKs:1e-3\"", 1, "not a weight"},
        {"AKs:0.5.5", "\"AKs:0.5.5\"", 1, "not a weight"},
        {"AKs@fifty", "\"AKs@fifty\"", 1, "not a percentage"},
        {"AKs:0.5,AKs", "\"AKs\"", 9, "gives AhKh the weight 1, but an item before gave it 0.5"},
        {"AK:0.5,AKs", "\"AKs\"", 8, "but an item before gave it 0.5"},
        {"AKs:0,AKs:0.5", "\"AKs\"", 7, "but an item before gave it 0"},
        {"1.5(AKs)", "\"1.5(AKs)\"", 1, "above 1"},
        {"x(AKs)", "\"x(AKs)\"", 1, "not a weight"},
        {"(AKs)", "\"(AKs)\"", 1, "not a weight"},
        {"0.5(AKs", "\"0.5(AKs\"", 1, "group in parentheses"},
        {"0.5(AKs)QQ", "\"0.5(AKs)QQ\"", 1, "group in parentheses"},
        {"AKs),QQ", "\"AKs)\"", 1, "no ( opened"},
        {"0.5(AKs,0.5(QQ))", "\"0.5(QQ)\"", 9, "group inside a group"},
        {"0.5(AKs, QQ:0.5)", "\"QQ:0.5\"", 10, "a weight of its own"},
        {"0.5(AKs,)", "\"\"", 9, "is empty"},
        {"0.5(AKs,AX)", "\"AX\"", 9, "is not a hand"},
    };
    for (const auto& c : cases)
        expectRefused(parseWeightedRange, c.text, c.item, c.position, c.why);
}

TEST(RangeTest, ARangeWhoseEveryWeightIsZeroIsRefused) {
    for (const char* text : {"AKs:0", "0(AKs,QQ)", "random@0"}) {
        try {
            parseWeightedRange(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("weight 0, which leaves none"),
                      std::string::npos)
                << text << ": " << error.what();
        }
    }
}

TEST(RangeTest, LongTextsTakeTimeAndMemoryAsTheirLengthAndQuoteLittle) {
    // A hundred thousand repeats name the hands of one; a text of a million characters that is
    // not a range is answered with a message of a few lines.
    std::string repeats;
    for (int i = 0; i < 100'000; ++i) repeats += "random,QQ+,";
    repeats += "AKs";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(parseRange(repeats).size(), 1'326U);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string junk = "AA," + std::string(1'000'000, 'x') + ",KK";
    try {
        parseRange(junk);
        ADD_FAILURE() << "parsed";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_LT(message.size(), 200U);
        EXPECT_NE(message.find("at character 4 "), std::string::npos) << message;
        EXPECT_NE(message.find("\"xxxxxxxx"), std::string::npos) << message;
        EXPECT_NE(message.find("..."), std::string::npos) << message;
    }
}

TEST(RangeTest, HoleCardsAreTwoDistinctCards) {
    EXPECT_EQ(holeCardsInRangeOrder(413, 114), (HoleCards{114, 413}));
    EXPECT_EQ(holeCardsInRangeOrder(414, 114), (HoleCards{114, 414}));
    for (const auto& pair : {HoleCards{114, 114}, HoleCards{101, 102}, HoleCards{0, 414}})
        EXPECT_THROW(holeCardsInRangeOrder(pair[0], pair[1]), std::invalid_argument);
}

}  // namespace
}  // namespace holdem
