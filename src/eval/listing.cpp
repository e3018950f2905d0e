// The one-line listing of the seven cards of a hand.
#include "holdem/eval/listing.h"

#include "holdem/cards/card.h"

namespace holdem {

void writeListing(const Hand& hand, std::ostream& out) {
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        out << rankName(rankOf(hand[slot])) << ' ' << suitName(suitOf(hand[slot])) << "  ";
    }
    out << "\n\n";
}

}  // namespace holdem
