// Tests of cards as short text.
#include "holdem/cards/card_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace holdem {
namespace {

// The card grammar as one table: each text with the cards it means, or a part of the error.
struct TextCase {
    const char* name;
    const char* text;
    std::vector<CardCode> cards;
    const char* error = nullptr;
};

const TextCase kTextCases[] = {
    {"one card", "Ah", {114}},
    {"two together", "AhKd", {114, 313}},
    {"two parted", "Ah Kd", {114, 313}},
    {"a flop together", "2h7hTc", {102, 107, 210}},
    {"a flop parted", "2h 7h Tc", {102, 107, 210}},
    {"tabs and runs of blanks", " \t2h   7h\tTc ", {102, 107, 210}},
    {"lower-case ranks", "ah kd tc", {114, 313, 210}},
    {"upper-case suits", "AH KD", {114, 313}},
    {"ten as 10", "10c 10H", {210, 110}},
    {"ten as 10 together", "10cTd", {210, 310}},
    {"every rank",
     "2s3s4s5s6s7s8s9sTsJsQsKsAs",
     {402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414}},
    {"empty", "", {}},
    {"blanks only", "  ", {}},
    {"unknown suit", "Ax", {}, "card 1: \"Ax\" is not a card"},
    {"second card bad", "Ah Kx", {}, "card 2: \"Kx\" is not a card"},
    {"rank only", "A", {}, "card 1: \"A\" is not a card"},
    {"rank 1", "1h", {}, "card 1: \"1h\" is not a card"},
    {"suit first", "hA", {}, "card 1: \"hA\" is not a card"},
    {"blank inside a card", "A h", {}, "card 1: \"A\" is not a card"},
    {"a third of a card", "AhK", {}, "card 2: \"K\" is not a card"},
    {"a comma", "Ah,Kd", {}, "card 2: \",Kd\" is not a card"},
    {"a card twice", "Ah Kd ah", {}, "card 3: Ah (114) is card 1 again"},
    {"a long bad card quoted short",
     "Ahxxxxxxxxxxxxxxxxxxxxxxxx",
     {},
     "card 2: \"xxxxxxxxxxxx...\" is not a card"},
};

TEST(CardTextTest, TextsMeanTheirCardsOrNameTheCardAtFault) {
    for (const TextCase& c : kTextCases) {
        if (c.error == nullptr) {
            EXPECT_EQ(cardsOfText(c.text), c.cards) << c.name;
            continue;
        }
        try {
            cardsOfText(c.text);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(CardTextTest, OneCardIsItsTextAndNothingMore) {
    const struct {
        const char* text;
        CardCode code;  // 0 for a text refused
    } cases[] = {
        {"Ah", 114}, {"2h", 102}, {"Tc", 210}, {"10c", 210}, {"jd", 311}, {"QS", 412},
        {"", 0},     {"A", 0},    {"AhKd", 0}, {"Ah ", 0},   {" Ah", 0},  {"10", 0},
    };
    for (const auto& c : cases) {
        if (c.code != 0) {
            EXPECT_EQ(cardOfText(c.text), c.code) << c.text;
            continue;
        }
        try {
            cardOfText(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.text + "\""),
                      std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

TEST(CardTextTest, EveryCardRoundTrips) {
    for (CardCode card : kAllCards) {
        EXPECT_EQ(cardOfText(textOfCard(card)), card) << card;
        EXPECT_EQ(textOfCard(card).size(), 2U) << card;
    }
}

TEST(CardTextTest, ACodeThatIsNotACardHasNoText) {
    for (CardCode code : {0, 101, 115, 500, -114, 2'147'483'647})
        EXPECT_THROW(textOfCard(code), std::invalid_argument) << code;
}

}  // namespace
}  // namespace holdem
