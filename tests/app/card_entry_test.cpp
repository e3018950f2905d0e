// Tests of asking for one card until it is valid and new.
#include "app/card_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_files.h"

namespace holdem {
namespace {

// The expected texts are spelled out in full, so a changed word, blank or line end in what
// readCard writes fails these tests. A prompt ends in a blank and not in a line end, so the answer
// to a bad entry follows on the same line of the output. The four prompts belong to the indexes 0,
// 1, 3 and 6.
constexpr const char* kFirst = "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kSecond = "Enter your second card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kFourth = "Enter the tables second card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kSeventh = "Enter the tables fifth card(1:h 2:c 3:d 4:s)(02:2-14:A): ";
constexpr const char* kInvalid = " ! Invalid Card !\n";

// An empty card stands for every result of readCard other than a number, be it the end of input or
// a failure. A test that must tell these apart calls readCard itself and looks at the kind of the
// word.
struct Entry {
    std::optional<CardCode> card;
    std::string output;
};

// The chunk is the size of the input, so a single read can serve all the entries, as from a pipe.
// The index chooses the prompt, and the earlier cards are those that the new one may not repeat.
Entry enter(const std::string& input, int index, const std::vector<CardCode>& earlier) {
    reference::ScriptedInput script(input, reference::ReadFailure::None, "", input.size());
    reference::CapturedOutput shown;
    FileInput in(0, script.calls());
    FileOutput out(1, shown.calls());
    const Word word = readCard(in, out, index, earlier);
    // Text can still wait in the buffer of the output when readCard returns. Without the flush,
    // shown.text() could lack the last prompts and messages.
    out.flush();
    if (word.kind != WordKind::Number) return {std::nullopt, shown.text()};
    return {word.number, shown.text()};
}

TEST(ReadCardTest, AcceptsAValidNewCard) {
    const Entry entry = enter("414\n", 0, {});
    EXPECT_EQ(entry.card, 414);
    EXPECT_EQ(entry.output, kFirst);
}

TEST(ReadCardTest, InvalidEntriesAreAnsweredAndAskedAgain) {
    const std::string attempt = std::string(kFirst) + kInvalid;
    // Eight entries are refused before 102 is taken: the ranks 1, 0 and 15 lie outside 2 to 14, 0
    // has neither suit nor rank, -102 is negative, abc is no number, and 2147483648 is one more
    // than a 32-bit signed integer holds. The loop below counts to eight for these, so an entry
    // added here needs that count raised too.
    const Entry entry = enter("101 0 100 115 415 -102 abc 2147483648 102", 0, {});
    EXPECT_EQ(entry.card, 102);
    std::string expected;
    for (int i = 0; i < 8; ++i) expected += attempt;
    EXPECT_EQ(entry.output, expected + kFirst);
}

// In each case the index equals the number of earlier cards. The place of the equal card among
// them chooses the message: 411 is at place 4, and as places 0 and 1 are the hole cards, it is the
// third card of the table.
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
        // 112 is in none of the lists, so it ends the entry after exactly one message and a second
        // prompt.
        const Entry entry = enter(std::to_string(c.repeated) + " 112", c.index, c.earlier);
        EXPECT_EQ(entry.card, 112) << c.name;
        EXPECT_EQ(entry.output, std::string(c.prompt) + c.message + c.prompt) << c.name;
    }
}

// The prompt that got no answer stays in the output, and the end of input adds no message of its
// own. After 999 the prompt is therefore shown twice, with one message between.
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

// With a capacity of the prompt's size plus 3, the prompt is written whole and the message breaks
// off after three characters. By then four characters are read, the three digits and the blank,
// and the valid 102 behind them must stay unread.
TEST(ReadCardTest, FailedOutputStopsTheEntryBeforeTheNextRead) {
    // Typed a character at a time: the prompt and the messages are written out before each read.
    const struct {
        const char* name;
        std::string input;
        std::size_t capacity;  // characters the output takes before it fails
        std::size_t served;    // characters of the input read before the entry stops
    } cases[] = {
        {"fails at the prompt", "102 103", 0, 0},
        {"fails inside the prompt", "102 103", 10, 0},
        // The blank that ends the word is read too.
        {"fails in the message for an invalid word", "999 102", std::string(kSecond).size() + 3, 4},
        {"fails in the message for a repeated card", "214 102", std::string(kSecond).size() + 3, 4},
    };
    for (const auto& c : cases) {
        reference::ScriptedInput script(c.input);
        reference::CapturedOutput shown(c.capacity);
        FileInput in(0, script.calls());
        FileOutput out(1, shown.calls());
        // Index 1 goes with one earlier card. It is 214, which makes the entry 214 of the last
        // case a repeated card, while 999 is refused as invalid before that matters.
        const std::vector<CardCode> earlier = {214};
        const Word word = readCard(in, out, 1, earlier);
        EXPECT_EQ(word.kind, WordKind::WriteFailed) << c.name;
        // The kind alone would not show a read made after the failure; the count of served
        // characters does.
        EXPECT_EQ(script.served(), c.served) << c.name;
    }
}

}  // namespace
}  // namespace holdem
