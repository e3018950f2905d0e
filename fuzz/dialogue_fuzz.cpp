// Fuzz target: the whole dialogue over arbitrary input, checked against a model of what it must
// write. Any difference, crash or undefined behaviour is a finding.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/description.h"
#include "app/dialogue.h"
#include "eval/evaluate.h"

namespace {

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

[[noreturn]] void fail(const std::string& what, std::string_view output) {
    std::fprintf(stderr, "dialogue differs from its model: %s\nat: %.200s\n", what.c_str(),
                 std::string(output).c_str());
    std::abort();
}

// The input as the dialogue must see it: words between white space.
std::vector<std::string_view> wordsOf(std::string_view input) {
    std::vector<std::string_view> words;
    const std::string_view space = " \t\n\v\f\r";
    std::size_t start = input.find_first_not_of(space);
    while (start != std::string_view::npos) {
        const std::size_t end = input.find_first_of(space, start);
        words.push_back(input.substr(start, end - start));
        start = end == std::string_view::npos ? end : input.find_first_not_of(space, end);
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

void checkDialogue(std::string_view input, std::string_view output) {
    const std::vector<std::string_view> words = wordsOf(input);
    std::size_t next = 0;
    Expectation expect(output);
    for (;;) {
        expect.exampleLine();
        std::array<std::int32_t, 7> cards{};
        for (int index = 0; index < 7; ++index) {
            for (;;) {
                expect.text(kPrompts[index]);
                if (next == words.size()) {
                    expect.text("\n");
                    expect.end();
                    return;
                }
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

        // The sentence, from the evaluation of the accepted cards, higher-ranked hole card first.
        if (cards[1] % 100 > cards[0] % 100) std::swap(cards[0], cards[1]);
        holdem::Hand hand{};
        std::copy(cards.begin(), cards.end(), hand.begin() + holdem::kFirstCardSlot);
        std::ostringstream ignored, sentence;
        holdem::evaluateHand(hand, cards[0], cards[1], ignored);
        holdem::describeHand(hand, cards[0], cards[1], sentence);
        if (sentence.str().empty()) fail("no sentence for a hand", output);
        expect.text(sentence.str());

        expect.text("\n\nDo you want to check another poker hand? ");
        if (next == words.size()) {
            expect.text("\n");
            expect.end();
            return;
        }
        const char answer = words[next++][0];
        expect.text("\n");
        if (answer != 'y' && answer != 'Y') {
            expect.end();
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    if (holdem::runDialogue(in, out, kSeed) != 0) fail("exit status", "");
    checkDialogue(input, out.str());
    return 0;
}
