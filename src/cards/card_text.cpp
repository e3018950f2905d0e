// Cards read from and written as short text.
#include "holdem/cards/card_text.h"

#include <stdexcept>

namespace holdem {

CardCode cardOfText(std::string_view text) {
    if (text.size() == 2) {
        const Rank rank = rankOfCharacter(text[0]);
        const Suit suit = suitOfCharacter(text[1]);
        if (rank != 0 && suit != 0) return makeCard(suit, rank);
    }
    throw std::invalid_argument("\"" + std::string(text) +
                                "\" is not a card: a rank of 23456789TJQKA and a suit of hcds, "
                                "such as Ah");
}

std::string textOfCard(CardCode card) {
    if (!isValidCard(card))
        throw std::invalid_argument(std::to_string(card) + " is not a card code");
    return {kRankCharacters[static_cast<std::size_t>(rankOf(card) - kTwo)],
            kSuitCharacters[static_cast<std::size_t>(suitOf(card) - kHearts)]};
}

}  // namespace holdem
