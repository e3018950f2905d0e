// The names of suits, ranks and cards as strings of their own.
#include "holdem/cards/card.h"

namespace holdem {

// Copies the name into a string the caller owns; the view itself points to static text and needs
// no copy to stay valid.
std::string suitName(Suit suit) {
    return std::string(suitNameView(suit));
}

std::string rankName(Rank rank) {
    return std::string(rankNameView(rank));
}

std::string cardName(CardCode code) {
    std::string name(rankNameView(rankOf(code)));
    name += " of ";
    name += suitNameView(suitOf(code));
    return name;
}

}  // namespace holdem
