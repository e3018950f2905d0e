// Tests of the sentence that names an evaluated hand and its hole-card kickers.
#include "holdem/eval/description.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "holdem/eval/evaluate.h"

namespace holdem {
namespace {

// Evaluates the deal (card1 and card2 as the dialogue orders them, then the table) and describes
// it.
std::string describeDeal(const std::array<CardCode, 7>& cards) {
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin() + kFirstCardSlot);
    std::ostringstream listing;
    evaluateHand(hand, cards[0], cards[1], listing);
    std::string sentence = "left over";
    describeHand(hand, cards[0], cards[1], sentence);
    return sentence;
}

struct DealCase {
    const char* name;
    std::array<CardCode, 7> cards;
    const char* sentence;
};

TEST(DescribeHandTest, NamesEveryCategoryWithItsKickers) {
    const DealCase cases[] = {
        {"high card, one kicker", {214, 309, 105, 207, 411, 303, 112}, "A high; 9 kicker"},
        {"high card, two kickers", {113, 210, 114, 207, 305, 403, 409}, "A high; K, 10 kickers"},
        {"high card, hole cards not counted", {203, 102, 114, 213, 312, 409, 407}, "A high"},
        {"pair of aces", {214, 309, 114, 207, 411, 303, 112}, "Pair of As; 9 kicker"},
        {"pair on the table", {113, 212, 305, 405, 107, 203, 409}, "Pair of 5s; K, Q kickers"},
        {"pair with a hole card", {113, 207, 305, 407, 110, 203, 409}, "Pair of 7s; K kicker"},
        {"two pair, ace kicker",
         {114, 203, 305, 405, 110, 210, 409},
         "Two pair 10s and 5s; A kicker"},
        {"two pair, nine kicker",
         {110, 309, 305, 405, 210, 102, 404},
         "Two pair 10s and 5s; 9 kicker"},
        {"three nines, two kickers",
         {114, 212, 309, 409, 209, 103, 402},
         "Three of a kind 9s; A, Q kickers"},
        {"three kings, nine kicker",
         {113, 209, 313, 413, 205, 103, 402},
         "Three of a kind Ks; 9 kicker"},
        {"three nines, king kicker",
         {213, 109, 309, 409, 205, 103, 402},
         "Three of a kind 9s; K kicker"},
        {"king high straight", {210, 109, 311, 412, 113, 103, 402}, "K high straight"},
        {"five high straight", {114, 202, 303, 404, 105, 109, 211}, "5 high straight"},
        {"flush, two kickers",
         {413, 412, 414, 409, 406, 402, 103},
         "A high flush of Spades; K, Q kickers"},
        {"flush, one kicker",
         {312, 410, 414, 409, 406, 402, 103},
         "A high flush of Spades; 10 kicker"},
        {"flush, no kicker", {312, 207, 414, 409, 406, 402, 403}, "A high flush of Spades"},
        {"flush, its lowest card no kicker",
         {105, 203, 109, 111, 113, 114, 407},
         "A high flush of Hearts"},
        {"full house", {109, 209, 309, 413, 213, 103, 402}, "Full house 9s over Ks"},
        {"four nines, ace kicker",
         {114, 209, 309, 409, 109, 103, 402},
         "Four of a kind 9s; A kicker"},
        {"four nines, king kicker",
         {213, 109, 309, 409, 209, 103, 402},
         "Four of a kind 9s; K kicker"},
        {"royal flush", {414, 413, 412, 411, 410, 103, 202}, "Royal flush of Spades"},
        {"straight flush", {409, 408, 407, 406, 405, 103, 202}, "Straight flush 9 high of Spades"},
        {"five high straight flush",
         {414, 402, 403, 404, 405, 109, 211},
         "Straight flush 5 high of Spades"},
    };
    for (const DealCase& c : cases) EXPECT_EQ(describeDeal(c.cards), c.sentence) << c.name;
}

TEST(DescribeHandTest, KickersOnlyFromHoleCardsThatPlay) {
    const DealCase cases[] = {
        {"pocket pair forms the pair", {114, 214, 313, 409, 107, 204, 302}, "Pair of As"},
        {"pocket twos", {102, 202, 313, 409, 107, 205, 311}, "Pair of 2s"},
        {"pocket pair in the three", {109, 209, 309, 413, 205, 103, 402}, "Three of a kind 9s"},
        {"pocket pair in the four", {109, 209, 309, 409, 213, 103, 402}, "Four of a kind 9s"},
        {"hole card equals the lowest counted",
         {107, 202, 414, 313, 210, 109, 404},
         "A high; 7 kicker"},
        {"hole cards down to the lowest kicker",
         {113, 209, 407, 107, 314, 203, 402},
         "Pair of 7s; K, 9 kickers"},
        {"pair card1 below the lowest kicker", {105, 203, 405, 413, 312, 211, 409}, "Pair of 5s"},
        {"card2 outside the five", {214, 102, 113, 207, 305, 408, 409}, "A high"},
        {"hole card below both kickers of the three",
         {109, 202, 209, 309, 413, 412, 405},
         "Three of a kind 9s"},
        {"one kicker beside one of the three",
         {213, 109, 309, 409, 205, 103, 402},
         "Three of a kind 9s; K kicker"},
        {"two pair from a pocket pair", {109, 209, 305, 405, 113, 102, 404}, "Two pair 9s and 5s"},
        {"third pair gives the kicker",
         {112, 203, 114, 214, 113, 213, 312},
         "Two pair As and Ks; Q kicker"},
        {"pocket queens as the third pair",
         {112, 212, 114, 214, 113, 213, 303},
         "Two pair As and Ks; Q kicker"},
        {"four on the table, kicker shared",
         {113, 202, 109, 209, 309, 409, 213},
         "Four of a kind 9s; K kicker"},
        {"six high straight flush, not five high",
         {103, 102, 104, 105, 106, 114, 208},
         "Straight flush 6 high of Hearts"},
        {"six high straight, not five high",
         {114, 202, 303, 404, 105, 106, 211},
         "6 high straight"},
    };
    for (const DealCase& c : cases) EXPECT_EQ(describeDeal(c.cards), c.sentence) << c.name;
}

TEST(DescribeHandTest, CategoryOutsideTheNineWritesNothing) {
    for (std::int32_t category : {-1, 9, 100}) {
        Hand hand{};
        hand[kCategorySlot] = category;
        hand[1] = 14;
        hand[2] = 13;
        std::string sentence = "left over";
        describeHand(hand, 114, 213, sentence);
        EXPECT_EQ(sentence, "") << category;
    }
}

TEST(OrderHoleCardsTest, TheHigherRankComesFirstAndEqualRanksKeepTheirOrder) {
    const struct {
        const char* name;
        CardCode first, second;
        CardCode card1, card2;
    } cases[] = {
        {"higher first stays", 414, 302, 414, 302},
        {"lower first swaps", 302, 414, 414, 302},
        {"pair keeps the order of entry", 210, 110, 210, 110},
        {"pair the other way", 110, 210, 110, 210},
    };
    for (const auto& c : cases) {
        std::array<CardCode, kCardsPerHand> cards = {c.first, c.second, 105, 206, 307, 408, 113};
        orderHoleCardsByRank(cards);
        EXPECT_EQ(cards[0], c.card1) << c.name;
        EXPECT_EQ(cards[1], c.card2) << c.name;
        EXPECT_EQ(cards[6], 113) << c.name;
    }
}

}  // namespace
}  // namespace holdem
