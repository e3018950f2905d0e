// Cards as short text, a rank character and a suit character: "Ah" is the ace of hearts, 114.
#pragma once

#include <string>
#include <string_view>

#include "holdem/cards/card.h"
#include "holdem/config.h"

namespace holdem {

// The rank characters from the two to the ace, and the suit characters of suits 1 to 4.
inline constexpr std::string_view kRankCharacters = "23456789TJQKA";
inline constexpr std::string_view kSuitCharacters = "hcds";

// The rank of a rank character ('2' to '9', 'T', 'J', 'Q', 'K', 'A', the letters in either case),
// or 0 for any other character.
constexpr Rank rankOfCharacter(char c) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const auto at = kRankCharacters.find(upper);
    return at == std::string_view::npos ? 0 : kTwo + static_cast<Rank>(at);
}

// The suit of a suit character ('h', 'c', 'd', 's'), or 0 for any other character.
constexpr Suit suitOfCharacter(char c) {
    const auto at = kSuitCharacters.find(c);
    return at == std::string_view::npos ? 0 : kHearts + static_cast<Suit>(at);
}

// The code of a card's text, exactly two characters, rank then suit ("Ah" gives 114, "tc" 210).
// Throws std::invalid_argument, quoting the text, for anything else.
HOLDEM_CARDS_API CardCode cardOfText(std::string_view text);

// The text of a valid card code, rank character then suit character (114 gives "Ah"). Throws
// std::invalid_argument for a code that is not a card.
HOLDEM_CARDS_API std::string textOfCard(CardCode card);

}  // namespace holdem
