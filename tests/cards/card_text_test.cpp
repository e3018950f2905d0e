// Tests of cards as short text.
#include "holdem/cards/card_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace holdem {
namespace {

TEST(CardTextTest, TextNamesRankThenSuit) {
    const struct {
        const char* text;
        CardCode code;
    } cases[] = {
        {"Ah", 114}, {"2h", 102}, {"Tc", 210}, {"Jd", 311}, {"Qs", 412},
        {"Kh", 113}, {"9s", 409}, {"5d", 305}, {"Ac", 214}, {"2s", 402},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardOfText(c.text), c.code) << c.text;
        EXPECT_EQ(textOfCard(c.code), c.text) << c.code;
    }
}

TEST(CardTextTest, RankLettersMayBeLowerCase) {
    EXPECT_EQ(cardOfText("ah"), 114);
    EXPECT_EQ(cardOfText("tc"), 210);
    EXPECT_EQ(cardOfText("kd"), 313);
}

TEST(CardTextTest, EveryCardRoundTrips) {
    for (CardCode card : kAllCards) EXPECT_EQ(cardOfText(textOfCard(card)), card) << card;
}

TEST(CardTextTest, TextThatIsNotACardIsRefusedWithItsText) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"rank only", "A"},
        {"suit upper case", "AH"},
        {"ten as two digits", "10h"},
        {"rank 1", "1h"},
        {"suit first", "hA"},
        {"unknown suit", "Ax"},
        {"blank inside", "A h"},
        {"trailing blank", "Ah "},
        {"three cards' worth", "AhK"},
    };
    for (const auto& c : cases) {
        try {
            cardOfText(c.text);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.text + "\""),
                      std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(CardTextTest, ACodeThatIsNotACardHasNoText) {
    for (CardCode code : {0, 101, 115, 500, -114, 2'147'483'647})
        EXPECT_THROW(textOfCard(code), std::invalid_argument) << code;
}

}  // namespace
}  // namespace holdem
