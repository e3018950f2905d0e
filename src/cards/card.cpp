// The validity test of a card code and the names of suits and ranks.
#include "holdem/cards/card.h"

#include <array>

namespace holdem {

// Both parts must be in range, because CardTables shifts by a bit number made from them for each
// code accepted here.
bool isValidCard(CardCode code) {
    const Suit suit = suitOf(code);
    const Rank rank = rankOf(code);
    return suit >= kHearts && suit <= kSpades && rank >= kTwo && rank <= kAce;
}

std::string_view suitNameView(Suit suit) {
    // Ordered by suit number from kHearts, which is 1: Diamonds, suit 3, is at index 2.
    static constexpr std::array<std::string_view, kSuits> names = {"Hearts", "Clubs", "Diamonds",
                                                                   "Spades"};
    if (suit < kHearts || suit > kSpades) return "Error";
    return names[suit - kHearts];
}

std::string_view rankNameView(Rank rank) {
    static constexpr std::array<std::string_view, kRanks> names = {
        "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // Tested before the subtraction, as a rank outside kTwo to kAce would index past the array;
    // the ace, 14, gives index 12.
    if (rank < kTwo || rank > kAce) return "Error";
    return names[rank - kTwo];
}

// Copies the name into a string the caller owns; the view itself points to static text and needs
// no copy to stay valid.
std::string suitName(Suit suit) {
    return std::string(suitNameView(suit));
}

std::string rankName(Rank rank) {
    return std::string(rankNameView(rank));
}

}  // namespace holdem
