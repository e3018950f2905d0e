// Asking for one of the seven cards until the user enters a card that is valid and new.
#include "holdem/app/card_entry.h"

#include <array>
#include <string_view>

#include "holdem/app/output.h"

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

}  // namespace holdem
