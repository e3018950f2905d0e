// Tests of the whole dialogue, driven through string streams.
#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace holdem {
namespace {

const std::string kPrompts[7] = {
    "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter your second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables third card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fourth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fifth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
};
const std::string kAllPrompts =
    kPrompts[0] + kPrompts[1] + kPrompts[2] + kPrompts[3] + kPrompts[4] + kPrompts[5] + kPrompts[6];
const std::string kQuestion = "\n\nDo you want to check another poker hand? ";

struct Session {
    int status;
    std::string output;  // with every example line checked and replaced by "Example\n\n"
    int examples;
};

// Checks that an example line names its code rightly, as in "Example: 314 = A of Diamonds".
bool isRightExample(const std::smatch& line) {
    static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};
    static const char* const suits[] = {"Hearts", "Clubs", "Diamonds", "Spades"};
    const int code = std::stoi(line[1]);
    const int suit = code / 100;
    const int rank = code % 100;
    return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14 && line[2] == ranks[rank - 2] &&
           line[3] == suits[suit - 1];
}

Session run(const std::string& input, std::uint32_t seed = 7) {
    std::istringstream in(input);
    std::ostringstream out;
    Session result{runDialogue(in, out, seed), "", 0};
    static const std::regex example("Example: ([0-9]+) = ([0-9JQKA]+) of ([A-Za-z]+)\n\n");
    std::string text = out.str();
    std::smatch line;
    while (std::regex_search(text, line, example)) {
        EXPECT_TRUE(isRightExample(line)) << line.str();
        result.output += line.prefix().str() + "Example\n\n";
        text = line.suffix().str();
        ++result.examples;
    }
    result.output += text;
    return result;
}

TEST(DialogueTest, OneHandFromExampleToTheLastLineEnd) {
    const Session r = run("214 309 105 207 411 303 112\nn\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "Example\n\n" + kAllPrompts + "\n" +
                            "5 Hearts  Q Hearts  7 Clubs  A Clubs  3 Diamonds  9 Diamonds  "
                            "J Spades  \n\nA high; 9 kicker" +
                            kQuestion + "\n");
}

TEST(DialogueTest, HigherRankedHoleCardComesFirst) {
    const Session r = run("210 113 114 207 305 403 409 n");
    EXPECT_NE(r.output.find("A high; K, 10 kickers\n"), std::string::npos) << r.output;
}

TEST(DialogueTest, WordsStartingWithYStartAnotherHand) {
    const struct {
        const char* answer;
        int hands;
    } cases[] = {{"y", 2}, {"Y", 2},  {"yes", 2}, {"Yes", 2}, {"n", 1},
                 {"N", 1}, {"no", 1}, {"7", 1},   {"x", 1},   {"\n\n \t y", 2}};
    const std::string hand = "214 309 105 207 411 303 112\n";
    for (const auto& c : cases) {
        const Session r = run(hand + c.answer + "\n" + hand + "n\n");
        EXPECT_EQ(r.status, 0) << c.answer;
        EXPECT_EQ(r.examples, c.hands) << c.answer;
        EXPECT_TRUE(r.output.ends_with(kQuestion + "\n")) << c.answer;
    }
}

TEST(DialogueTest, EndOfInputAtAnyPromptEndsWithOneLineEnd) {
    const char* const cards[7] = {"214", "309", "105", "207", "411", "303", "112"};
    std::string input;
    std::string expected = "Example\n\n";
    for (int given = 0; given < 7; ++given) {
        const Session r = run(input);
        EXPECT_EQ(r.status, 0) << given;
        EXPECT_EQ(r.output, expected + kPrompts[given] + "\n") << given;
        input += std::string(cards[given]) + "\n";
        expected += kPrompts[given];
    }
    const Session atQuestion = run(input);
    EXPECT_EQ(atQuestion.status, 0);
    EXPECT_TRUE(atQuestion.output.ends_with("A high; 9 kicker" + kQuestion + "\n"));
}

TEST(DialogueTest, WindowsLineEndsAndTypedAheadCodes) {
    const Session unix = run("214 309 105\n207\n411 303 112\ny\n214 309 105 207 411 303 112\nn\n");
    const Session windows =
        run("214 309 105\r\n207\r\n411 303 112\r\ny\r\n214 309 105 207 411 303 112\r\nn\r\n");
    EXPECT_EQ(windows.output, unix.output);
    EXPECT_EQ(windows.examples, 2);
}

TEST(DialogueTest, VeryLongLineOfEntries) {
    std::string line;
    for (int i = 0; i < 20'000; ++i) line += "999 abc ";
    const Session r = run(line + "214 309 105 207 411 303 112 n\n");
    std::size_t invalid = 0;
    for (std::size_t at = r.output.find(" ! Invalid Card !\n"); at != std::string::npos;
         at = r.output.find(" ! Invalid Card !\n", at + 1)) {
        ++invalid;
    }
    EXPECT_EQ(invalid, 40'000u);
    EXPECT_TRUE(r.output.ends_with("A high; 9 kicker" + kQuestion + "\n"));
}

TEST(DialogueTest, SameSeedSameExamples) {
    const std::string seven = "102 103 104 105 106 107 108 ";
    const std::string input = seven + "y " + seven + "y " + seven + "n";
    std::istringstream in1(input), in2(input);
    std::ostringstream out1, out2;
    runDialogue(in1, out1, 12345);
    runDialogue(in2, out2, 12345);
    EXPECT_EQ(out1.str(), out2.str());
}

}  // namespace
}  // namespace holdem
