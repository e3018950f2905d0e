// Asking for the seven cards of a hand, each until the user enters a card that is valid and new.
#include "holdem/app/card_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "holdem/app/output.h"
#include "holdem/eval/hand.h"

namespace holdem {

namespace {

// Views, so that each is written with no search for its end.
constexpr std::array<std::string_view, kCardsPerHand> kPrompts = {
    "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter your second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables first card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables second card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables third card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fourth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
    "Enter the tables fifth card(1:h 2:c 3:d 4:s)(02:2-14:A): ",
};

// The message for a card equal to the earlier card of the same number.
constexpr std::array<std::string_view, kCardsPerHand - 1> kSameAs = {
    " ! Same as your first card !\n",       " ! Same as your second card !\n",
    " ! Same as the tables first card !\n", " ! Same as the tables second card !\n",
    " ! Same as the tables third card !\n", " ! Same as the tables fourth card !\n",
};

constexpr std::string_view kInvalidCard = " ! Invalid Card !\n";

// True for seven words that readCard would take one after another with no message: each is a
// card and none repeats an earlier one. The evaluator's card bits tell both, as a number below 512
// that is not a card has no bit.
bool areSevenNewCards(std::span<const Word> words) {
    std::uint64_t seen = 0;
    for (const Word& word : words) {
        const auto code = static_cast<std::uint32_t>(word.number);
        if (word.kind != WordKind::Number || code >= detail::kCardBitOfCode.size()) return false;
        const std::uint64_t bit = detail::kCardBitOfCode[code];
        if (bit == 0 || (seen & bit) != 0) return false;
        seen |= bit;
    }
    return true;
}

}  // namespace

Word readCard(std::istream& in, std::ostream& out, int index, std::span<const CardCode> earlier) {
    for (;;) {
        writeText(out, kPrompts[index]);
        // Without its prompt and messages the user cannot know what is asked: read no more.
        if (!out) return {WordKind::WriteFailed, 0, '\0'};
        const Word word = readWord(in);
        if (word.kind != WordKind::Number && word.kind != WordKind::Other) return word;
        if (word.kind != WordKind::Number || !isValidCard(word.number)) {
            writeText(out, kInvalidCard);
            continue;
        }
        bool repeated = false;
        for (std::size_t i = 0; i < earlier.size() && !repeated; ++i) {
            if (earlier[i] == word.number) {
                writeText(out, kSameAs[i]);
                repeated = true;
            }
        }
        if (!repeated) return word;
    }
}

std::optional<Word> readTypedAheadHand(std::istream& in, std::ostream& out,
                                       std::array<CardCode, kCardsPerHand>& cards) {
    // The seven prompts as one text: with the cards at hand no read comes between them, so one
    // write gives the same bytes as seven.
    static const std::string kAllPrompts = [] {
        std::string all;
        for (const std::string_view prompt : kPrompts) all += prompt;
        return all;
    }();
    std::array<Word, kCardsPerHand> words{};
    if (!readWordsAtHand(in, words, areSevenNewCards)) return std::nullopt;
    writeText(out, kAllPrompts);
    if (!out) return Word{WordKind::WriteFailed, 0, '\0'};
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = words[i].number;
    return words.back();
}

}  // namespace holdem
