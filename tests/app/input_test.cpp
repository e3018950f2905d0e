// Tests of reading the user's entries word by word.
#include "app/input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
        {"leading zero", "0102", WordKind::Number, 102},
        {"plus sign", "+102", WordKind::Number, 102},
        {"negative", "-102", WordKind::Number, -102},
        {"largest", "2147483647", WordKind::Number, 2'147'483'647},
        {"smallest", "-2147483648", WordKind::Number, -2'147'483'647 - 1},
        {"many leading zeros", std::string(100, '0') + "414", WordKind::Number, 414},
        {"one past the largest", "2147483648", WordKind::Other, 0},
        {"one past the smallest", "-2147483649", WordKind::Other, 0},
        {"far beyond 64 bits", "99999999999999999999999", WordKind::Other, 0},
        {"letters", "abc", WordKind::Other, 0},
        {"letter inside", "2l4", WordKind::Other, 0},
        {"exponent", "1e2", WordKind::Other, 0},
        {"trailing letter", "214x", WordKind::Other, 0},
        {"sign alone", "-", WordKind::Other, 0},
        {"two signs", "+-102", WordKind::Other, 0},
        {"sign inside", "10-2", WordKind::Other, 0},
        {"decimal point", "10.2", WordKind::Other, 0},
        {"NUL byte",
         std::string("10\0"
                     "2",
                     4),
         WordKind::Other, 0},
        {"byte above 127", "10\xff", WordKind::Other, 0},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input + " 303");
        const Word word = readWord(in);
        EXPECT_EQ(word.kind, c.kind) << c.name;
        EXPECT_EQ(word.number, c.number) << c.name;
        EXPECT_EQ(word.first, c.input[0]) << c.name;
        // The whole word is consumed, and the next one is still there.
        EXPECT_EQ(readWord(in).number, 303) << c.name;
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

TEST(ReadWordTest, FlushesTheTiedOutputBeforeReading) {
    std::istringstream in("102");
    // A stream buffer that remembers whether it was flushed.
    struct Flushed : std::stringbuf {
        bool flushed = false;
        int sync() override {
            flushed = true;
            return 0;
        }
    } buffer;
    std::ostream prompt(&buffer);
    in.tie(&prompt);
    prompt << "Enter: ";
    readWord(in);
    EXPECT_TRUE(buffer.flushed);
}

}  // namespace
}  // namespace holdem
