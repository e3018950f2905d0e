// Tests of the whole dialogue, driven through the file buffers over scripted descriptors.
#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fake_files.h"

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
    DialogueEnd end;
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

// Any example line, right or wrong, so that a wrong one is reported rather than left unmatched.
const char* const kExampleLine = "Example: (-?[0-9]+) = (\\S+) of (\\S+)\n\n";

using reference::ReadFailure;

constexpr std::size_t kWhole = std::string::npos;

// What a run of the dialogue did, seen from outside.
struct Outcome {
    DialogueEnd end;
    std::string output;
    std::size_t served;  // characters of the input read
};

// Runs the dialogue on `input`, served `chunk` characters per read (the whole of it by default,
// as from a pipe), then failing as `failure` says and serving `more`; the output takes `capacity`
// characters.
Outcome runOn(const std::string& input, std::uint32_t seed = 7, std::size_t chunk = kWhole,
              ReadFailure failure = ReadFailure::None, const std::string& more = "",
              std::size_t capacity = kWhole) {
    reference::ScriptedInput script(input, failure, more, chunk);
    reference::CapturedOutput shown(capacity);
    FileInput in(0, script.calls());
    FileOutput out(1, shown.calls());
    const DialogueEnd end = runDialogue(in, out, seed);
    return {end, shown.text(), script.served()};
}

Session run(const std::string& input, std::uint32_t seed = 7) {
    const Outcome ran = runOn(input, seed);
    Session result{ran.end, "", 0};
    static const std::regex example(kExampleLine);
    std::string text = ran.output;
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
    EXPECT_EQ(r.end, DialogueEnd::Declined);
    EXPECT_EQ(r.output, "Example\n\n" + kAllPrompts + "\n" +
                            "5 Hearts  Q Hearts  7 Clubs  A Clubs  3 Diamonds  9 Diamonds  "
                            "J Spades  \n\nA high; 9 kicker" +
                            kQuestion + "\n");
}

TEST(DialogueTest, TheSentenceGetsTheHoleCardsHigherRankFirst) {
    const struct {
        const char* name;
        const char* cards;
        const char* sentence;
    } cases[] = {
        {"higher second, ace first on the table", "210 113 114 207 305 403 409",
         "A high; K, 10 kickers"},
        {"higher second, low card first on the table", "210 113 207 305 403 409 114",
         "A high; K, 10 kickers"},
        {"higher first stays first", "113 210 207 305 403 409 114", "A high; K, 10 kickers"},
        {"flush kickers, higher first", "413 412 414 409 406 402 103",
         "A high flush of Spades; K, Q kickers"},
        {"flush kickers, higher second", "412 413 414 409 406 402 103",
         "A high flush of Spades; K, Q kickers"},
        {"flush kicker from the second hole card", "312 410 414 409 406 402 103",
         "A high flush of Spades; 10 kicker"},
    };
    for (const auto& c : cases) {
        const Session r = run(std::string(c.cards) + " n");
        EXPECT_NE(r.output.find("  \n\n" + std::string(c.sentence) + kQuestion), std::string::npos)
            << c.name << "\n"
            << r.output;
    }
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
        EXPECT_EQ(r.end, DialogueEnd::Declined) << c.answer;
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
        EXPECT_EQ(r.end, DialogueEnd::InputEnded) << given;
        EXPECT_EQ(r.output, expected + kPrompts[given] + "\n") << given;
        input += std::string(cards[given]) + "\n";
        expected += kPrompts[given];
    }
    const Session atQuestion = run(input);
    EXPECT_EQ(atQuestion.end, DialogueEnd::InputEnded);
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

TEST(DialogueTest, PipedInputGivesTheDialogueOfInputTypedSlowly) {
    // A pipe gives the whole input at once, a terminal a character at a time: the bytes written
    // are the same.
    const std::string input =
        "214 309 105 207 411 303 112 y\n"
        "214 309 105 207 411 303 309 112\r\nY\n"
        "102 103 104 105 106 107 999 108 yes 102 103 104 105 106 107\n"
        "108 y 110 111 112 113 114 210 211\nn\n";
    const Outcome piped = runOn(input, 7, kWhole);
    const Outcome typed = runOn(input, 7, 1);
    EXPECT_EQ(piped.end, DialogueEnd::Declined);
    EXPECT_EQ(typed.end, DialogueEnd::Declined);
    EXPECT_EQ(piped.output, typed.output);
}

TEST(DialogueTest, NumbersThatAreNoCardAreAnsweredInEveryHand) {
    // 614 and 1126 are 102 plus 512 and 1024, past the deck; 0 and 511 are at its table's ends.
    const std::string secondHandStart = kQuestion + "\nExample\n\n" + kPrompts[0] +
                                        " ! Invalid Card !\n" + kPrompts[0] + kPrompts[1];
    for (const char* entry : {"614", "1126", "0", "511", "-102"}) {
        const Session r = run("214 309 105 207 411 303 112 y\n" + std::string(entry) +
                              " 214 309 105 207 411 303 112 n\n");
        EXPECT_NE(r.output.find(secondHandStart), std::string::npos) << entry << "\n" << r.output;
        EXPECT_EQ(r.output.find("Error"), std::string::npos) << entry;
    }
}

// The example codes of a session of three hands started with the seed.
std::vector<std::string> examplesOf(std::uint32_t seed) {
    const std::string seven = "102 103 104 105 106 107 108 ";
    static const std::regex example("Example: ([0-9]+) = ");
    std::vector<std::string> codes;
    const std::string text = runOn(seven + "y " + seven + "y " + seven + "n", seed).output;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), example);
         it != std::sregex_iterator(); ++it) {
        codes.push_back((*it)[1]);
    }
    return codes;
}

TEST(DialogueTest, ExampleCardsFollowTheSeed) {
    std::set<std::vector<std::string>> sequences;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const auto codes = examplesOf(seed);
        EXPECT_EQ(codes.size(), 3u) << seed;
        EXPECT_EQ(examplesOf(seed), codes) << seed;
        sequences.insert(codes);
    }
    // Three examples from 52 codes: twenty seeds that all gave the same ones would not be random.
    EXPECT_GE(sequences.size(), 18u);
}

TEST(DialogueTest, ExampleCardsOfManySeedsAreRightAndCoverTheDeck) {
    static const std::regex example(kExampleLine);
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 5'000; ++seed) {
        const std::string text = runOn("", seed).output;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(text, line, example)) << seed << "\n" << text;
        ASSERT_EQ(line.position(0), 0) << seed;
        ASSERT_TRUE(isRightExample(line)) << seed << ": " << line.str();
        seen.insert(std::stoi(line[1]));
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(DialogueTest, SameSeedSameExamples) {
    const std::string seven = "102 103 104 105 106 107 108 ";
    const std::string input = seven + "y " + seven + "y " + seven + "n";
    EXPECT_EQ(runOn(input, 12345).output, runOn(input, 12345).output);
}

// Two hands, the second declined, as a fault-free session reads them.
const std::string kTwoHands = "214 309 105 207 411 303 112\ny\n113 212 305 405 107 203 409\nn\n";

std::string faultFreeOutput() {
    const Outcome ran = runOn(kTwoHands);
    EXPECT_EQ(ran.end, DialogueEnd::Declined);
    return ran.output;
}

// The length of the fault-free output up to and including the n-th (from 1) occurrence of text.
std::size_t through(const std::string& text, int n = 1) {
    static const std::string output = faultFreeOutput();
    std::size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) at = output.find(text, at + 1);
    EXPECT_NE(at, std::string::npos) << text;
    return at + text.size();
}

TEST(DialogueTest, FailedReadEndsLikeTheEndOfInput) {
    const std::size_t firstHand = kTwoHands.find('y');
    const struct {
        const char* name;
        std::size_t served;  // characters of kTwoHands served before the failure
        ReadFailure failure;
        DialogueEnd end;
        std::size_t shown;  // characters of the fault-free output shown before the closing line end
    } cases[] = {
        {"fails at the first prompt", 0, ReadFailure::Error, DialogueEnd::ReadFailed,
         through(kPrompts[0])},
        {"fails inside a word", 5, ReadFailure::Error, DialogueEnd::ReadFailed,
         through(kPrompts[1])},
        {"fails after a word", 4, ReadFailure::Error, DialogueEnd::ReadFailed,
         through(kPrompts[1])},
        {"fails at the replay question", firstHand, ReadFailure::Error, DialogueEnd::ReadFailed,
         through(kQuestion)},
        {"ends once at the second prompt", 3, ReadFailure::EndOnce, DialogueEnd::InputEnded,
         through(kPrompts[1])},
        {"ends once at the replay question", firstHand, ReadFailure::EndOnce,
         DialogueEnd::InputEnded, through(kQuestion)},
    };
    const std::string whole = faultFreeOutput();
    for (const auto& c : cases) {
        // After the failure the rest of the session follows, and must not be read.
        const Outcome ran =
            runOn(kTwoHands.substr(0, c.served), 7, 1, c.failure, kTwoHands.substr(c.served));
        EXPECT_EQ(ran.end, c.end) << c.name;
        EXPECT_EQ(ran.output, whole.substr(0, c.shown) + "\n") << c.name;
        EXPECT_EQ(ran.served, c.served) << c.name;
    }
}

TEST(DialogueTest, FailedWriteStopsReadingAndWriting) {
    // Typed a character at a time, so that the output is written out before every read.
    const struct {
        const char* name;
        std::size_t capacity;  // characters the output takes before it fails
        std::size_t readable;  // characters of kTwoHands that may be served, at most
    } cases[] = {
        {"inside the example line", 5, 0},
        {"inside the first prompt", through(kPrompts[0]) - 3, 0},
        {"inside the listing", through("7 Clubs"), kTwoHands.find('y')},
        {"inside the sentence", through("A high"), kTwoHands.find('y')},
        {"inside the replay question", through(kQuestion) - 2, kTwoHands.find('y')},
        {"at the line end after the last answer", through(kQuestion, 2), kTwoHands.size()},
    };
    const std::string whole = faultFreeOutput();
    for (const auto& c : cases) {
        const Outcome ran = runOn(kTwoHands, 7, 1, ReadFailure::None, "", c.capacity);
        EXPECT_EQ(ran.end, DialogueEnd::WriteFailed) << c.name;
        EXPECT_EQ(ran.output, whole.substr(0, c.capacity)) << c.name;
        EXPECT_LE(ran.served, c.readable) << c.name;
    }
}

TEST(DialogueTest, FailedWriteOfAMessageStopsReading) {
    // The message for 101 fails half way: the second entry must not be read.
    const std::string input = "101 214 309 105 207 411 303 112 n";
    const std::string probe = runOn(input).output;
    const std::size_t capacity = probe.find("Invalid") + 3;
    const Outcome ran = runOn(input, 7, 1, ReadFailure::None, "", capacity);
    EXPECT_EQ(ran.end, DialogueEnd::WriteFailed);
    EXPECT_EQ(ran.output, probe.substr(0, capacity));
    EXPECT_LE(ran.served, 4u);
}

TEST(DialogueTest, AfterAFailedLineEndThatFollowsYesTheNextHandIsNotRead) {
    // Everything up to the replay question is written; the line end after the "y" is not.
    const Outcome ran = runOn(kTwoHands, 7, 1, ReadFailure::None, "", through(kQuestion));
    EXPECT_EQ(ran.end, DialogueEnd::WriteFailed);
    EXPECT_EQ(ran.output, faultFreeOutput().substr(0, through(kQuestion)));
    EXPECT_EQ(ran.served, kTwoHands.find('y') + 2);  // the answer and its line end
}

TEST(DialogueTest, AfterAFailedWriteOfTheReplayQuestionNothingIsRead) {
    const std::size_t capacity = through(kQuestion) - 1;
    for (const std::size_t chunk : {std::size_t{1}, kWhole}) {
        const Outcome ran = runOn(kTwoHands, 7, chunk, ReadFailure::None, "", capacity);
        EXPECT_EQ(ran.end, DialogueEnd::WriteFailed) << chunk;
        // Piped, the input is all read at once; typed, not the answer.
        if (chunk == 1) {
            EXPECT_EQ(ran.served, kTwoHands.find('y')) << chunk;
        }
    }
}

}  // namespace
}  // namespace holdem
