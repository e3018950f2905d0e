// The validity test of a card code and the names of suits and ranks.
#include "holdem/cards/card.h"

#include <array>

namespace holdem {

bool isValidCard(CardCode code) {
    const Suit suit = suitOf(code);
    const Rank rank = rankOf(code);
    return suit >= kHearts && suit <= kSpades && rank >= kTwo && rank <= kAce;
}

std::string suitName(Suit suit) {
    static constexpr std::array<const char*, kSuits> names = {"Hearts", "Clubs", "Diamonds",
                                                              "Spades"};
    if (suit < kHearts || suit > kSpades) return "Error";
    return names[suit - kHearts];
}

std::string rankName(Rank rank) {
    static constexpr std::array<const char*, kRanks> names = {"2", "3",  "4", "5", "6", "7", "8",
                                                              "9", "10", "J", "Q", "K", "A"};
    if (rank < kTwo || rank > kAce) return "Error";
    return names[rank - kTwo];
}

}  // namespace holdem
