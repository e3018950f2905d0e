// The names of suits and ranks as strings of their own.
#include "holdem/cards/card.h"

namespace holdem {

std::string suitName(Suit suit) {
    return std::string(suitNameView(suit));
}

std::string rankName(Rank rank) {
    return std::string(rankNameView(rank));
}

}  // namespace holdem
