// Tests of asking for one card until it is valid and new.
#include "holdem/app/card_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "failing_buffer.h"

namespace holdem {
namespace {

constexpr const char* kFirst = "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kSecond = "Enter your second card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kFourth = "Enter the tables second card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kSeventh = "Enter the tables fifth card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kInvalid = " ! Invalid Card !\n";

struct Entry {
    std::optional<CardCode> card;
    std::string output;
};

Entry enter(const std::string& input, int index, const std::vector<CardCode>& earlier) {
    std::istringstream in(input);
    std::ostringstream out;
    const Word word = readCard(in, out, index, earlier);
    if (word.kind != WordKind::Number) return {std::nullopt, out.str()};
    return {word.number, out.str()};
}

TEST(ReadCardTest, AcceptsAValidNewCard) {
    const Entry entry = enter("414\n", 0, {});
    EXPECT_EQ(entry.card, 414);
    EXPECT_EQ(entry.output, kFirst);
}

TEST(ReadCardTest, InvalidEntriesAreAnsweredAndAskedAgain) {
    const std::string attempt = std::string(kFirst) + kInvalid;
    const Entry entry = enter("101 0 100 115 415 -102 abc 2147483648 102", 0, {});
    EXPECT_EQ(entry.card, 102);
    std::string expected;
    for (int i = 0; i < 8; ++i) expected += attempt;
    EXPECT_EQ(entry.output, expected + kFirst);
}

TEST(ReadCardTest, DuplicateNamesTheFirstEarlierCardItEquals) {
    const struct {
        const char* name;
        int index;
        std::vector<CardCode> earlier;
        CardCode repeated;
        const char* prompt;
        const char* message;
    } cases[] = {
        {"second card as first", 1, {214}, 214, kSecond, " ! Same as your first card !\n"},
        {"fourth card as first",
         3,
         {214, 309, 105},
         214,
         kFourth,
         " ! Same as your first card !\n"},
        {"fifth table card as third",
         6,
         {214, 309, 105, 207, 411, 303},
         411,
         kSeventh,
         " ! Same as the tables third card !\n"},
        {"fifth table card as fourth",
         6,
         {214, 309, 105, 207, 411, 303},
         303,
         kSeventh,
         " ! Same as the tables fourth card !\n"},
        {"fifth table card as second hole card",
         6,
         {214, 309, 105, 207, 411, 303},
         309,
         kSeventh,
         " ! Same as your second card !\n"},
        {"fifth table card as first table card",
         6,
         {214, 309, 105, 207, 411, 303},
         105,
         kSeventh,
         " ! Same as the tables first card !\n"},
        {"fifth table card as second table card",
         6,
         {214, 309, 105, 207, 411, 303},
         207,
         kSeventh,
         " ! Same as the tables second card !\n"},
    };
    for (const auto& c : cases) {
        const Entry entry = enter(std::to_string(c.repeated) + " 112", c.index, c.earlier);
        EXPECT_EQ(entry.card, 112) << c.name;
        EXPECT_EQ(entry.output, std::string(c.prompt) + c.message + c.prompt) << c.name;
    }
}

TEST(ReadCardTest, EndOfInputGivesNoCard) {
    const struct {
        const char* name;
        const char* input;
        std::string output;
    } cases[] = {
        {"nothing typed", "", kFirst},
        {"after an invalid entry", "999\n", std::string(kFirst) + kInvalid + kFirst},
    };
    for (const auto& c : cases) {
        const Entry entry = enter(c.input, 0, {});
        EXPECT_FALSE(entry.card.has_value()) << c.name;
        EXPECT_EQ(entry.output, c.output) << c.name;
    }
}

TEST(ReadCardTest, FailedOutputStopsTheEntryBeforeTheNextWord) {
    // The output is not tied to the input, so no flush before a read reports the failure.
    const struct {
        const char* name;
        std::string input;
        std::size_t capacity;  // characters the output takes before it fails
        std::size_t consumed;  // characters of the input read before the entry stops
    } cases[] = {
        {"fails at the prompt", "102 103", 0, 0},
        {"fails inside the prompt", "102 103", 10, 0},
        {"fails in the message for an invalid word", "999 102", std::string(kSecond).size() + 3, 3},
        {"fails in the message for a repeated card", "214 102", std::string(kSecond).size() + 3, 3},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        reference::FailingOutput output(c.capacity);
        std::ostream out(&output);
        const std::vector<CardCode> earlier = {214};
        const Word word = readCard(in, out, 1, earlier);
        EXPECT_EQ(word.kind, WordKind::WriteFailed) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), c.consumed) << c.name;
    }
}

// The output of readCard for seven cards entered one after another.
std::string promptsOfSevenCards(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::vector<CardCode> cards;
    for (int index = 0; index < kCardsPerHand; ++index) {
        cards.push_back(readCard(in, out, index, cards).number);
    }
    return out.str();
}

TEST(ReadTypedAheadHandTest, TakesSevenNewCardsWithTheSevenPrompts) {
    const std::string input = "214 309 105\n207 411 303 112\ny\n";
    std::istringstream in(input);
    std::ostringstream out;
    std::array<CardCode, kCardsPerHand> cards{};
    const std::optional<Word> last = readTypedAheadHand(in, out, cards);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->kind, WordKind::Number);
    EXPECT_EQ(last->number, 112);
    EXPECT_EQ(cards, (std::array<CardCode, kCardsPerHand>{214, 309, 105, 207, 411, 303, 112}));
    EXPECT_EQ(out.str(), promptsOfSevenCards(input));
    EXPECT_TRUE(out.str().starts_with(kFirst));
    EXPECT_TRUE(out.str().ends_with(kSeventh));
    EXPECT_EQ(readWord(in).first, 'y');
}

TEST(ReadTypedAheadHandTest, LeavesAHandThatNeedsAMessageOrMoreInput) {
    const struct {
        const char* name;
        const char* input;
    } cases[] = {
        {"an invalid card first", "215 309 105 207 411 303 112\n"},
        {"an invalid card last", "214 309 105 207 411 303 101\n"},
        {"a word that is no number", "214 309 105 abc 411 303 112\n"},
        {"a number past 511", "214 309 105 207 411 303 1102\n"},
        {"a negative number", "214 309 105 207 -411 303 112\n"},
        {"the last card repeats the first", "214 309 105 207 411 303 214\n"},
        {"two table cards alike", "214 309 105 207 207 303 112\n"},
        {"six cards", "214 309 105 207 411 303\n"},
        {"the last card may still go on", "214 309 105 207 411 303 112"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        std::array<CardCode, kCardsPerHand> cards{};
        EXPECT_FALSE(readTypedAheadHand(in, out, cards).has_value()) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
        EXPECT_EQ(in.tellg(), 0) << c.name;
    }
}

TEST(ReadTypedAheadHandTest, FailedOutputGivesAFailedWrite) {
    std::istringstream in("214 309 105 207 411 303 112\n");
    reference::FailingOutput output(100);
    std::ostream out(&output);
    std::array<CardCode, kCardsPerHand> cards{};
    const std::optional<Word> last = readTypedAheadHand(in, out, cards);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->kind, WordKind::WriteFailed);
}

}  // namespace
}  // namespace holdem
