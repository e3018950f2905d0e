// Asking for the seven cards of a hand, each until the user enters a card that is valid and new.
#include "card_entry.h"

#include <array>
#include <cstddef>
#include <string_view>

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

}  // namespace

Word readCard(FileInput& in, FileOutput& out, int index, std::span<const CardCode> earlier) {
    for (;;) {
        out.write(kPrompts[static_cast<std::size_t>(index)]);
        const Word word = readWord(in, out);
        if (word.kind != WordKind::Number && word.kind != WordKind::Other) return word;
        if (word.kind != WordKind::Number || !isValidCard(word.number)) {
            out.write(kInvalidCard);
            continue;
        }
        bool repeated = false;
        for (std::size_t i = 0; i < earlier.size() && !repeated; ++i) {
            if (earlier[i] == word.number) {
                out.write(kSameAs[i]);
                repeated = true;
            }
        }
        if (!repeated) return word;
    }
}

}  // namespace holdem
