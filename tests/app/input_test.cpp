// Tests of reading the user's entries word by word.
#include "holdem/app/input.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>
#include <sstream>
#include <string>

#include "failing_buffer.h"

namespace holdem {
namespace {

TEST(ReadWordTest, ReadsNumbersAndOtherWords) {
    const struct {
        const char* name;
        std::string input;
        WordKind kind;
        std::int32_t number;
    } cases[] = {
        {"card code", "102", WordKind::Number, 102},
        {"three zeros", "000", WordKind::Number, 0},
        {"three nines", "999", WordKind::Number, 999},
        {"leading zero", "0102", WordKind::Number, 102},
        {"two digits", "14", WordKind::Number, 14},
        {"plus sign", "+102", WordKind::Number, 102},
        {"negative", "-102", WordKind::Number, -102},
        {"largest", "2147483647", WordKind::Number, 2'147'483'647},
        {"smallest", "-2147483648", WordKind::Number, -2'147'483'647 - 1},
        {"many leading zeros", std::string(100, '0') + "414", WordKind::Number, 414},
        {"one past the largest", "2147483648", WordKind::Other, 0},
        {"one past the smallest", "-2147483649", WordKind::Other, 0},
        {"ten times the smallest", "-21474836480", WordKind::Other, 0},
        {"far beyond 64 bits", "99999999999999999999999", WordKind::Other, 0},
        {"letters", "abc", WordKind::Other, 0},
        {"letter inside", "2l4", WordKind::Other, 0},
        {"exponent", "1e2", WordKind::Other, 0},
        {"trailing letter", "214x", WordKind::Other, 0},
        {"sign alone", "-", WordKind::Other, 0},
        {"two signs", "+-102", WordKind::Other, 0},
        {"sign inside", "10-2", WordKind::Other, 0},
        {"decimal point", "10.2", WordKind::Other, 0},
        {"slash, just below the digits", "11/", WordKind::Other, 0},
        {"colon, just above the digits", "1:4", WordKind::Other, 0},
        {"NUL byte",
         std::string("10\0"
                     "2",
                     4),
         WordKind::Other, 0},
        {"byte above 127", "10\xff", WordKind::Other, 0},
    };
    // A word is read the same whether it waits whole in the buffer, as typed-ahead input does,
    // or comes a character at a time.
    for (const std::size_t chunk : {std::size_t{1}, std::string::npos}) {
        for (const auto& c : cases) {
            reference::FailingInput buffer(c.input + " 303", reference::ReadFailure::None, "",
                                           chunk);
            std::istream in(&buffer);
            const Word word = readWord(in);
            EXPECT_EQ(word.kind, c.kind) << c.name << ", chunk " << chunk;
            EXPECT_EQ(word.number, c.number) << c.name << ", chunk " << chunk;
            EXPECT_EQ(word.first, c.input[0]) << c.name << ", chunk " << chunk;
            // The whole word is consumed, and the next one is still there.
            EXPECT_EQ(readWord(in).number, 303) << c.name << ", chunk " << chunk;
        }
    }
}

TEST(ReadWordTest, SkipsEveryKindOfWhiteSpace) {
    std::istringstream in(" \t\r\n\v\f102\r\n\r\n  y\r\n");
    EXPECT_EQ(readWord(in).number, 102);
    const Word answer = readWord(in);
    EXPECT_EQ(answer.kind, WordKind::Other);
    EXPECT_EQ(answer.first, 'y');
    EXPECT_EQ(readWord(in).kind, WordKind::End);
}

TEST(ReadWordTest, EndOfInputIsReportedEveryTime) {
    const struct {
        const char* name;
        const char* input;
    } cases[] = {{"empty", ""}, {"only white space", " \n\r\n\t"}};
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        EXPECT_EQ(readWord(in).kind, WordKind::End) << c.name;
        EXPECT_EQ(readWord(in).kind, WordKind::End) << c.name;
    }
}

TEST(ReadWordTest, WordAtTheEndWithoutLineEndCounts) {
    std::istringstream in("  414");
    EXPECT_EQ(readWord(in).number, 414);
    EXPECT_EQ(readWord(in).kind, WordKind::End);
}

TEST(ReadWordTest, VeryLongWordIsOneWord) {
    std::istringstream in(std::string(5'000'000, '7') + "\n205");
    EXPECT_EQ(readWord(in).kind, WordKind::Other);
    EXPECT_EQ(readWord(in).number, 205);
}

TEST(ReadWordTest, EndOfInputIsRememberedThoughMoreFollows) {
    // At a terminal, Ctrl-D ends the input once; a later read would wait for more typing.
    const struct {
        const char* name;
        const char* before;
    } cases[] = {{"end right after a word", "214"}, {"end after a line", "214\n"}};
    for (const auto& c : cases) {
        reference::FailingInput buffer(c.before, reference::ReadFailure::EndOnce, "309\n");
        std::istream in(&buffer);
        EXPECT_EQ(readWord(in).number, 214) << c.name;
        EXPECT_EQ(readWord(in).kind, WordKind::End) << c.name;
        EXPECT_EQ(readWord(in).kind, WordKind::End) << c.name;
    }
}

TEST(ReadWordTest, FailedReadsAreReportedAndRemembered) {
    const struct {
        const char* name;
        reference::ReadFailure failure;
        const char* before;
    } cases[] = {
        {"buffer throws at once", reference::ReadFailure::Throw, ""},
        {"buffer throws inside a word", reference::ReadFailure::Throw, "21"},
        {"stream goes bad inside a word", reference::ReadFailure::BadStream, "21"},
        {"stream goes bad after white space", reference::ReadFailure::BadStream, " \n"},
    };
    for (const auto& c : cases) {
        // The buffer fails once and would then serve more: the failure must be remembered.
        reference::FailingInput buffer(c.before, c.failure, "309\n");
        std::istream in(&buffer);
        buffer.attach(in);
        EXPECT_EQ(readWord(in).kind, WordKind::ReadFailed) << c.name;
        EXPECT_TRUE(in.bad()) << c.name;
        EXPECT_EQ(readWord(in).kind, WordKind::ReadFailed) << c.name;
    }
}

TEST(ReadWordTest, StreamBadAndAtItsEndIsAFailedRead) {
    std::istringstream in("214");
    in.setstate(std::ios::badbit | std::ios::eofbit);
    EXPECT_EQ(readWord(in).kind, WordKind::ReadFailed);
}

// An output that counts its flushes and can be made to fail them.
struct CountedOutput : std::stringbuf {
    int flushes = 0;
    bool fail = false;
    int sync() override {
        ++flushes;
        return fail ? -1 : 0;
    }
};

TEST(ReadWordTest, FlushesOnlyBeforeReadingMoreInput) {
    // Everything typed ahead is already in the buffer: one flush, when it runs dry at the end.
    std::istringstream in("214 309 105\n");
    CountedOutput buffer;
    std::ostream prompt(&buffer);
    in.tie(&prompt);
    EXPECT_EQ(readWord(in).number, 214);
    EXPECT_EQ(readWord(in).number, 309);
    EXPECT_EQ(buffer.flushes, 0);
    EXPECT_EQ(readWord(in).number, 105);
    EXPECT_EQ(readWord(in).kind, WordKind::End);
    EXPECT_EQ(buffer.flushes, 1);
}

TEST(ReadWordTest, FlushesBeforeEveryReadThatMayWait) {
    // One character per read, as from a terminal that has not delivered more yet.
    reference::FailingInput input("214 3", reference::ReadFailure::None);
    std::istream in(&input);
    CountedOutput buffer;
    std::ostream prompt(&buffer);
    in.tie(&prompt);
    prompt << "Enter: ";
    EXPECT_EQ(readWord(in).number, 214);
    EXPECT_EQ(buffer.str(), "Enter: ");
    EXPECT_EQ(buffer.flushes, 4);  // before 2, 1, 4 and the blank
}

TEST(ReadWordTest, FailedFlushOfTheTiedOutputStopsTheRead) {
    reference::FailingInput input("214", reference::ReadFailure::None);
    std::istream in(&input);
    CountedOutput buffer;
    buffer.fail = true;
    std::ostream prompt(&buffer);
    in.tie(&prompt);
    EXPECT_EQ(readWord(in).kind, WordKind::WriteFailed);
    EXPECT_EQ(input.served(), 0u);
}

TEST(ReadWordTest, FailedTiedOutputStopsTheReadThoughTheWordIsAtHand) {
    // The whole line is in the buffer already, so no read would wait and nothing is flushed.
    std::istringstream in("214 309\n");
    std::ostringstream prompt;
    in.tie(&prompt);
    EXPECT_EQ(readWord(in).number, 214);
    prompt.setstate(std::ios::badbit);
    EXPECT_EQ(readWord(in).kind, WordKind::WriteFailed);
}

bool acceptAll(std::span<const Word>) {
    return true;
}

bool acceptNone(std::span<const Word>) {
    return false;
}

TEST(ReadWordsAtHandTest, TakesWordsThatAreWholeInTheBufferOrNothing) {
    const struct {
        const char* name;
        const char* input;
        bool (*accept)(std::span<const Word>);
        bool taken;
    } cases[] = {
        {"three cards and a line end", "102 203 304\n", acceptAll, true},
        {"every kind of word", " \t-5\r\n+0102 abc\n", acceptAll, true},
        {"more words than asked for", "102 203 304 405\n", acceptAll, true},
        {"the last word may still go on", "102 203 304", acceptAll, false},
        {"too few words", "102 203\n", acceptAll, false},
        {"nothing at all", "", acceptAll, false},
        {"words not accepted", "102 203 304\n", acceptNone, false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::array<Word, 3> words{};
        EXPECT_EQ(readWordsAtHand(in, words, c.accept), c.taken) << c.name;
        // The words are those that readWord gives one after another, and they are consumed
        // exactly when taken.
        std::istringstream again(c.input);
        for (const Word& word : words) {
            const Word expected = readWord(again);
            if (!c.taken) {
                EXPECT_EQ(readWord(in).number, expected.number) << c.name;
                continue;
            }
            EXPECT_EQ(word.kind, expected.kind) << c.name;
            EXPECT_EQ(word.number, expected.number) << c.name;
            EXPECT_EQ(word.first, expected.first) << c.name;
        }
        if (c.taken) {
            EXPECT_EQ(readWord(in).number, readWord(again).number) << c.name;
        }
    }
}

TEST(ReadWordsAtHandTest, TakesNothingWhenAReadOrFlushWouldBeNeeded) {
    std::array<Word, 2> words{};
    // Served a character at a time: the words are not in the buffer yet.
    reference::FailingInput slow("102 203\n", reference::ReadFailure::None);
    std::istream fromSlow(&slow);
    EXPECT_FALSE(readWordsAtHand(fromSlow, words, acceptAll));
    EXPECT_EQ(slow.served(), 0u);

    std::istringstream atEnd("102 203\n");
    atEnd.setstate(std::ios::eofbit);
    EXPECT_FALSE(readWordsAtHand(atEnd, words, acceptAll));

    std::istringstream tiedToFailed("102 203\n");
    std::ostringstream prompt;
    prompt.setstate(std::ios::badbit);
    tiedToFailed.tie(&prompt);
    EXPECT_FALSE(readWordsAtHand(tiedToFailed, words, acceptAll));
    tiedToFailed.tie(nullptr);
    EXPECT_EQ(readWord(tiedToFailed).number, 102);
}

}  // namespace
}  // namespace holdem
