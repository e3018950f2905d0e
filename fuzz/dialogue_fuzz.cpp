// Fuzz target: the whole dialogue over arbitrary input, with a read or write failure at a point
// the input chooses, checked against a model of what it must write that shares no code with the
// program. Any difference, crash or undefined behaviour is a finding.
//
// The first five bytes choose the failures: byte 0 how the input fails (0 it simply ends, 1 or 2
// a read fails, 3 it ends once and more follows), bytes 1 and 2 (low first) after how many input
// characters, bytes 3 and 4 (low first) how many output characters are taken before writing
// fails, 0 for no write failure. The rest is the input, served once a character per read and once
// in one block.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue.h"
#include "fake_files.h"
#include "sentence_model.h"

namespace {

using holdem::DialogueEnd;
using reference::ReadFailure;

constexpr std::uint32_t kSeed = 1;

const char* const kPrompts[7] = {
    "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter your second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables third card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fourth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fifth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
};
const char* const kSameAs[6] = {
    " ! Same as your first card !\n",       " ! Same as your second card !\n",
    " ! Same as the tables first card !\n", " ! Same as the tables second card !\n",
    " ! Same as the tables third card !\n", " ! Same as the tables fourth card !\n",
};
const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const kSuits[4] = {"Hearts", "Clubs", "Diamonds", "Spades"};
constexpr std::string_view kSpace = " \t\n\v\f\r";

[[noreturn]] void fail(const std::string& what, std::string_view output) {
    std::fprintf(stderr, "dialogue differs from its model: %s\nat: %.200s\n", what.c_str(),
                 std::string(output).c_str());
    std::abort();
}

// The words that the dialogue can read from the input it is served: those between white space,
// less a last word that a failed read cut short.
std::vector<std::string_view> wordsOf(std::string_view input, bool lastIsCut) {
    std::vector<std::string_view> words;
    std::size_t start = input.find_first_not_of(kSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = input.find_first_of(kSpace, start);
        if (end == std::string_view::npos && lastIsCut) break;
        words.push_back(input.substr(start, end - start));
        start = end == std::string_view::npos ? end : input.find_first_not_of(kSpace, end);
    }
    return words;
}

// A word that is an optional sign and decimal digits fitting 32 bits, as a number.
std::optional<std::int32_t> numberOf(std::string_view word) {
    std::string digits(word);
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        if (digits.size() == 1 || digits[1] < '0' || digits[1] > '9') return std::nullopt;
        if (digits[0] == '+') digits.erase(0, 1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool isCard(std::int32_t code) {
    return code / 100 >= 1 && code / 100 <= 4 && code % 100 >= 2 && code % 100 <= 14;
}

std::string nameOf(std::int32_t code) {
    return std::string(kRanks[code % 100 - 2]) + " " + kSuits[code / 100 - 1];
}

// Walks through the dialogue's output, expecting what the model says must come next.
class Expectation {
  public:
    explicit Expectation(std::string_view output) : rest_(output) {}

    void text(std::string_view expected) {
        if (!rest_.starts_with(expected)) fail("expected \"" + std::string(expected) + "\"", rest_);
        rest_.remove_prefix(expected.size());
    }

    void exampleLine() {
        text("Example: ");
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), code);
        if (error != std::errc() || !isCard(code)) fail("example code", rest_);
        rest_.remove_prefix(end - rest_.data());
        text(" = " + std::string(kRanks[code % 100 - 2]) + " of " + kSuits[code / 100 - 1] +
             "\n\n");
    }

    void end() {
        if (!rest_.empty()) fail("expected the end of the output", rest_);
    }

  private:
    std::string_view rest_;
};

// Checks a whole output against the words the dialogue could read, and returns how the dialogue
// must have ended: `atEnd` is how it ends when it runs out of words.
DialogueEnd checkDialogue(const std::vector<std::string_view>& words, DialogueEnd atEnd,
                          std::string_view output) {
    std::size_t next = 0;
    Expectation expect(output);
    const auto outOfWords = [&] {
        expect.text("\n");
        expect.end();
        return atEnd;
    };
    for (;;) {
        expect.exampleLine();
        std::array<std::int32_t, 7> cards{};
        for (int index = 0; index < 7; ++index) {
            for (;;) {
                expect.text(kPrompts[index]);
                if (next == words.size()) return outOfWords();
                const auto number = numberOf(words[next++]);
                if (!number || !isCard(*number)) {
                    expect.text(" ! Invalid Card !\n");
                    continue;
                }
                const auto* same = std::find(cards.begin(), cards.begin() + index, *number);
                if (same != cards.begin() + index) {
                    expect.text(kSameAs[same - cards.begin()]);
                    continue;
                }
                cards[index] = *number;
                break;
            }
        }
        expect.text("\n");

        std::array<std::int32_t, 7> sorted = cards;
        std::sort(sorted.begin(), sorted.end());
        std::string listing;
        for (std::int32_t code : sorted) listing += nameOf(code) + "  ";
        expect.text(listing + "\n\n");
        expect.text(reference::modelSentence(cards));

        expect.text("\n\nDo you want to check another poker hand? ");
        if (next == words.size()) return outOfWords();
        const char answer = words[next++][0];
        expect.text("\n");
        if (answer != 'y' && answer != 'Y') {
            expect.end();
            return DialogueEnd::Declined;
        }
    }
}

struct Run {
    DialogueEnd end;
    std::string output;
    std::size_t served;
};

Run run(const std::string& input, std::size_t served, ReadFailure failure,
        std::optional<std::size_t> capacity, std::size_t chunk) {
    const bool failsEarly = failure != ReadFailure::None && served < input.size();
    reference::ScriptedInput script(failsEarly ? input.substr(0, served) : input,
                                    failsEarly ? failure : ReadFailure::None,
                                    failsEarly ? input.substr(served) : "", chunk);
    reference::CapturedOutput shown(capacity.value_or(std::string::npos));
    holdem::FileInput in(0, script.calls());
    holdem::FileOutput out(1, shown.calls());
    const DialogueEnd end = holdem::runDialogue(in, out, kSeed);
    return {end, shown.text(), script.served()};
}

// Runs the dialogue on the input served `chunk` characters per read and checks it.
void check(const std::string& input, std::size_t served, ReadFailure failure, std::size_t capacity,
           std::size_t chunk) {
    // Without a write failure, the whole output must be what the model says.
    const Run whole = run(input, served, failure, std::nullopt, chunk);
    const std::string_view given = std::string_view(input).substr(0, served);
    const bool cut = failure == ReadFailure::Error && served < input.size() && !given.empty() &&
                     kSpace.find(given.back()) == std::string_view::npos;
    const DialogueEnd atEnd = failure == ReadFailure::Error && served < input.size()
                                  ? DialogueEnd::ReadFailed
                                  : DialogueEnd::InputEnded;
    const DialogueEnd expected = checkDialogue(wordsOf(given, cut), atEnd, whole.output);
    if (whole.end != expected) fail("the way the dialogue ended", whole.output);
    if (whole.served > served) fail("input read past its end", whole.output);

    // With one, the output is the same cut short, and nothing is read once it has failed.
    if (capacity == 0 || capacity >= whole.output.size()) return;
    const Run cutShort = run(input, served, failure, capacity - 1, chunk);
    if (cutShort.output != whole.output.substr(0, capacity - 1)) {
        fail("output cut short differs", cutShort.output);
    }
    const bool readFailedFirst =
        whole.end == DialogueEnd::ReadFailed && capacity == whole.output.size();
    const DialogueEnd end = readFailedFirst ? DialogueEnd::ReadFailed : DialogueEnd::WriteFailed;
    if (cutShort.end != end) fail("the way a run with a failed write ended", cutShort.output);
    if (cutShort.served > whole.served) fail("input read after the output failed", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    constexpr ReadFailure kFailures[4] = {ReadFailure::None, ReadFailure::Error, ReadFailure::Error,
                                          ReadFailure::EndOnce};
    const ReadFailure failure = kFailures[data[0] % 4];
    std::size_t served = data[1] | data[2] << 8;
    const std::size_t capacity = data[3] | data[4] << 8;
    const std::string input(reinterpret_cast<const char*>(data) + 5, size - 5);
    if (failure == ReadFailure::None || served > input.size()) served = input.size();

    // Served a character at a time, as slow typing is, the output is written out before every
    // read; served in one block, as piped input is, the words are taken from what is already
    // there and the output goes out when the input runs dry.
    check(input, served, failure, capacity, 1);
    check(input, served, failure, capacity, input.size() + 1);
    return 0;
}
