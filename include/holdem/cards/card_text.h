// Cards as short text, a rank and a suit: "Ah" is the ace of hearts, 114; "AhKd" and "Ah Kd" two
// cards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The suit of a suit character ('h', 'c', 'd', 's', in either case), or 0 for any other character.
constexpr Suit suitOfCharacter(char c) {
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const auto at = kSuitCharacters.find(lower);
    return at == std::string_view::npos ? 0 : kHearts + static_cast<Suit>(at);
}

// The cards of a text, in their order. A card is a rank (2-9, T, J, Q, K, A, or 10 for the ten)
// then a suit (h, c, d, s), letters in either case; cards may stand together ("AhKd", "2h7hTc")
// or be parted by blanks and tabs ("Ah Kd"); a text of blanks holds no card. Throws
// std::invalid_argument naming the card at fault by its position from 1 and quoting at most a few
// of its characters, for a card that is not one or a card that comes twice.
HOLDEM_CARDS_API std::vector<CardCode> cardsOfText(std::string_view text);

// The code of a text that is one card's characters and no more, as cardsOfText reads them ("Ah"
// gives 114, "10c" 210). Throws std::invalid_argument, quoting the text, for anything else.
HOLDEM_CARDS_API CardCode cardOfText(std::string_view text);

// The text of a valid card code, rank character then suit character (114 gives "Ah"). Throws
// std::invalid_argument for a code that is not a card.
HOLDEM_CARDS_API std::string textOfCard(CardCode card);

}  // namespace holdem
