// The one-line listing of the seven cards of a hand.
#include "listing.h"

#include <array>
#include <string_view>

#include "holdem/cards/card.h"

namespace holdem {

void writeListing(const Hand& hand, std::ostream& out) {
    // Each card is rank name, a blank, suit name and two blanks, at most 16 characters ("Error
    // Diamonds  "); the line is assembled first and written with one stream operation.
    constexpr std::size_t kMostPerCard = 16;
    std::array<char, kCardsPerHand * kMostPerCard + 2> line{};
    std::size_t length = 0;
    const auto append = [&](std::string_view piece) {
        piece.copy(line.data() + length, piece.size());
        length += piece.size();
    };
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        append(rankNameView(rankOf(hand[slot])));
        append(" ");
        append(suitNameView(suitOf(hand[slot])));
        append("  ");
    }
    append("\n\n");
    out << std::string_view(line.data(), length);
}

}  // namespace holdem
