// Tests of reading the user's entries word by word.
#include "app/input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "fake_files.h"

namespace holdem {
namespace {

using reference::ReadFailure;

constexpr std::size_t kWhole = std::string::npos;

// Words read from `text`, served `chunk` characters per read, with the prompts kept in `shown`.
struct Reading {
    explicit Reading(std::string text, std::size_t chunk = kWhole,
                     ReadFailure failure = ReadFailure::None, std::string more = "",
                     int interruptions = 0, std::size_t promptRoom = kWhole)
        : script(std::move(text), failure, std::move(more), chunk, interruptions),
          shown(promptRoom),
          in(0, script.calls()),
          prompts(1, shown.calls()) {}

    Word next() { return readWord(in, prompts); }

    reference::ScriptedInput script;
    reference::CapturedOutput shown;
    FileInput in;
    FileOutput prompts;
};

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
        {"plus alone", "+", WordKind::Other, 0},
        {"two signs", "+-102", WordKind::Other, 0},
        {"sign inside", "10-2", WordKind::Other, 0},
        {"decimal point", "10.2", WordKind::Other, 0},
        // The characters just below and above the digits, in each place of a three-digit code.
        {"slash first", "/14", WordKind::Other, 0},
        {"slash second", "1/4", WordKind::Other, 0},
        {"slash third", "11/", WordKind::Other, 0},
        {"colon first", ":14", WordKind::Other, 0},
        {"colon second", "1:4", WordKind::Other, 0},
        {"colon third", "10:", WordKind::Other, 0},
        {"byte 0x80 second",
         "1\x80"
         "4",
         WordKind::Other, 0},
        {"byte above 127 third", "10\xff", WordKind::Other, 0},
        {"byte 0xb0 first, '0' with its top bit",
         "\xb0"
         "14",
         WordKind::Other, 0},
        {"NUL byte",
         std::string("10\0"
                     "2",
                     4),
         WordKind::Other, 0},
    };
    // A word is read the same whether it waits whole in the buffer or comes a character at a
    // time, and whether it is the first word of the input or follows another one.
    for (const std::size_t chunk : {std::size_t{1}, kWhole}) {
        for (const bool first : {true, false}) {
            for (const auto& c : cases) {
                const std::string where = std::string(c.name) + ", chunk " + std::to_string(chunk) +
                                          (first ? ", first" : ", second");
                Reading reading((first ? "" : "205 ") + c.input + " 303", chunk);
                if (!first) {
                    EXPECT_EQ(reading.next().number, 205) << where;
                }
                const Word word = reading.next();
                EXPECT_EQ(word.kind, c.kind) << where;
                EXPECT_EQ(word.number, c.number) << where;
                EXPECT_EQ(word.first, c.input[0]) << where;
                // The whole word is consumed, and the next one is still there.
                EXPECT_EQ(reading.next().number, 303) << where;
            }
        }
    }
}

TEST(ReadWordTest, SkipsEveryKindOfWhiteSpace) {
    Reading reading(" \t\r\n\v\f102\r\n\r\n  y\r\n");
    EXPECT_EQ(reading.next().number, 102);
    const Word answer = reading.next();
    EXPECT_EQ(answer.kind, WordKind::Other);
    EXPECT_EQ(answer.first, 'y');
    EXPECT_EQ(reading.next().kind, WordKind::End);
}

TEST(ReadWordTest, EndOfInputIsReportedEveryTime) {
    for (const char* input : {"", " \n\r\n\t"}) {
        Reading reading(input);
        EXPECT_EQ(reading.next().kind, WordKind::End) << '"' << input << '"';
        EXPECT_EQ(reading.next().kind, WordKind::End) << '"' << input << '"';
    }
}

TEST(ReadWordTest, WordAtTheEndWithoutLineEndCounts) {
    Reading reading("  414");
    EXPECT_EQ(reading.next().number, 414);
    EXPECT_EQ(reading.next().kind, WordKind::End);
}

TEST(ReadWordTest, VeryLongWordIsOneWord) {
    Reading reading(std::string(5'000'000, '7') + "\n205", 4096);
    EXPECT_EQ(reading.next().kind, WordKind::Other);
    EXPECT_EQ(reading.next().number, 205);
}

TEST(ReadWordTest, AWordGoesOnWhereTheNextReadTakesUp) {
    // The second read brings "102" into the block where the first left "205 ": behind the waiting
    // characters lies a blank, which must not end the word. The third read brings "4 ".
    std::vector<std::string> reads = {"205 ", "102", "4 ", "303"};
    std::size_t next = 0;
    FileCalls calls;  // reading only
    calls.read = [&](int, char* data, std::size_t size) -> std::ptrdiff_t {
        if (next == reads.size()) return 0;
        const std::string& piece = reads[next++];
        EXPECT_LE(piece.size(), size);
        std::copy(piece.begin(), piece.end(), data);
        return static_cast<std::ptrdiff_t>(piece.size());
    };
    FileInput in(0, calls);
    reference::CapturedOutput shown;
    FileOutput prompts(1, shown.calls());
    EXPECT_EQ(readWord(in, prompts).number, 205);
    EXPECT_EQ(readWord(in, prompts).number, 1024);
    EXPECT_EQ(readWord(in, prompts).number, 303);
    EXPECT_EQ(readWord(in, prompts).kind, WordKind::End);
}

TEST(ReadWordTest, EndOfInputIsRememberedThoughMoreFollows) {
    // At a terminal, Ctrl-D ends the input once; a later read would wait for more typing.
    for (const char* before : {"214", "214\n"}) {
        Reading reading(before, 1, ReadFailure::EndOnce, "309\n");
        EXPECT_EQ(reading.next().number, 214) << before;
        EXPECT_EQ(reading.next().kind, WordKind::End) << before;
        EXPECT_EQ(reading.next().kind, WordKind::End) << before;
        EXPECT_EQ(reading.script.served(), std::string(before).size()) << before;
    }
}

TEST(ReadWordTest, FailedReadsAreReportedAndRemembered) {
    const struct {
        const char* name;
        const char* before;
    } cases[] = {{"at once", ""}, {"inside a word", "21"}, {"after white space", " \n"}};
    for (const auto& c : cases) {
        // The input fails once and would then serve more: the failure must be remembered, and a
        // second read fails too rather than find the end.
        Reading reading(c.before, 1, ReadFailure::Error, "309\n");
        EXPECT_EQ(reading.next().kind, WordKind::ReadFailed) << c.name;
        EXPECT_EQ(reading.in.error(), EIO) << c.name;
        EXPECT_EQ(reading.next().kind, WordKind::ReadFailed) << c.name;
        EXPECT_EQ(reading.script.served(), std::string(c.before).size()) << c.name;
    }
}

TEST(ReadWordTest, InterruptedReadsAreRetried) {
    Reading reading("214 309", 2, ReadFailure::None, "", 2);
    EXPECT_EQ(reading.next().number, 214);
    EXPECT_EQ(reading.next().number, 309);
    // Interrupted, then ended: the end is no failure, and it stays the end.
    EXPECT_EQ(reading.next().kind, WordKind::End);
    EXPECT_EQ(reading.in.error(), 0);
    EXPECT_EQ(reading.next().kind, WordKind::End);
}

TEST(ReadWordTest, ThePromptsAreWrittenOutOnlyBeforeAReadOfMoreInput) {
    // Everything is typed ahead: the prompt goes out before the first read, and the words that
    // then wait are taken without writing the later prompt.
    Reading reading("214 309 105\n");
    reading.prompts.write("first ");
    EXPECT_EQ(reading.next().number, 214);
    EXPECT_EQ(reading.shown.text(), "first ");
    reading.prompts.write("second ");
    EXPECT_EQ(reading.next().number, 309);
    EXPECT_EQ(reading.next().number, 105);
    EXPECT_EQ(reading.shown.text(), "first ");
    EXPECT_EQ(reading.next().kind, WordKind::End);
    EXPECT_EQ(reading.shown.text(), "first second ");
}

TEST(ReadWordTest, EachReadThatMayWaitComesAfterThePrompt) {
    // A character per read, as from a terminal that has not delivered more yet.
    Reading reading("2 3", 1);
    reading.prompts.write("A: ");
    EXPECT_EQ(reading.next().number, 2);
    EXPECT_EQ(reading.shown.text(), "A: ");
    reading.prompts.write("B: ");
    EXPECT_EQ(reading.next().number, 3);
    EXPECT_EQ(reading.shown.text(), "A: B: ");
    EXPECT_EQ(reading.script.reads(), 4);  // "2", " ", "3" and the end
}

TEST(ReadWordTest, FailedPromptsStopTheRead) {
    // The prompt cannot be written before the first read: nothing is read.
    Reading unwritten("214", 1, ReadFailure::None, "", 0, 0);
    unwritten.prompts.write("Enter: ");
    EXPECT_EQ(unwritten.next().kind, WordKind::WriteFailed);
    EXPECT_EQ(unwritten.script.served(), 0u);
    EXPECT_EQ(unwritten.prompts.error(), ENOSPC);

    // The prompts fail while the next word is already read: it is not taken either.
    Reading typedAhead("214 309\n", kWhole, ReadFailure::None, "", 0, 0);
    EXPECT_EQ(typedAhead.next().number, 214);
    typedAhead.prompts.write("Enter: ");
    EXPECT_FALSE(typedAhead.prompts.flush());
    EXPECT_EQ(typedAhead.next().kind, WordKind::WriteFailed);
}

TEST(ReadWordTest, AWordAtTheStartOfTheWaitingCharactersIsWhole) {
    // The caller read before the first word: it begins the waiting characters.
    Reading reading("214 309");
    ASSERT_TRUE(reading.in.readMore());
    EXPECT_EQ(reading.next().number, 214);
    EXPECT_EQ(reading.next().number, 309);
}

TEST(ReadWordTest, TheWordsThatEndTheReadingCarryNoValue) {
    struct {
        const char* name;
        Reading reading;
        WordKind kind;
        int shownWrites;  // writes of the prompts by the reading
    } cases[] = {
        {"the end", Reading(" "), WordKind::End, 1},
        // Room for the first prompt only. Once the input has failed nothing is read, so the next
        // prompt is not written either.
        {"a failed read, then prompts that cannot be written",
         Reading("", kWhole, ReadFailure::Error, "", 0, 7), WordKind::ReadFailed, 1},
        {"failed prompts", Reading("214", kWhole, ReadFailure::None, "", 0, 0),
         WordKind::WriteFailed, 1},
    };
    for (auto& c : cases) {
        c.reading.prompts.write("Enter: ");
        for (int call = 1; call <= 2; ++call) {
            const Word word = c.reading.next();
            EXPECT_EQ(word.kind, c.kind) << c.name << ", call " << call;
            EXPECT_EQ(word.number, 0) << c.name << ", call " << call;
            EXPECT_EQ(word.first, '\0') << c.name << ", call " << call;
            // Held for the next call, which reads nothing, so writes nothing.
            c.reading.prompts.write("Again: ");
        }
        EXPECT_EQ(c.reading.shown.writes(), c.shownWrites) << c.name;
    }
}

}  // namespace
}  // namespace holdem
