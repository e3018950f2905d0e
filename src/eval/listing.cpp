// The one-line listing of the seven cards of a hand.
#include "listing.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "holdem/cards/card.h"

namespace holdem {

namespace {

// The longest text of one card: "Error Diamonds  ".
constexpr std::size_t kMostPerCard = 16;

// One card's text in the listing: rank name, a blank, suit name and two blanks.
struct CardText {
    std::array<char, kMostPerCard> text;
    std::size_t size;
};

// The place of a suit or rank among its names, the last place for any number without one.
constexpr std::size_t placeOf(int value, int first, int names) {
    return value >= first && value < first + names ? static_cast<std::size_t>(value - first)
                                                   : static_cast<std::size_t>(names);
}

// The text of every suit and rank place, the names' own rules made into a table once, so that a
// card is one copy of a fixed size.
constexpr auto kCardTexts = [] {
    std::array<std::array<CardText, kRanks + 1>, kSuits + 1> texts{};
    for (Suit suit = kHearts; suit <= kSpades + 1; ++suit) {
        for (Rank rank = kTwo; rank <= kAce + 1; ++rank) {
            CardText& card = texts[placeOf(suit, kHearts, kSuits)][placeOf(rank, kTwo, kRanks)];
            for (const std::string_view piece : {rankNameView(rank), std::string_view(" "),
                                                 suitNameView(suit), std::string_view("  ")}) {
                for (const char c : piece) card.text[card.size++] = c;
            }
        }
    }
    return texts;
}();

}  // namespace

void writeListing(const Hand& hand, std::ostream& out) {
    // Each card's whole block is copied and the line grows by its text; the line is written with
    // one stream operation.
    std::array<char, kCardsPerHand * kMostPerCard + 2> line;
    std::size_t length = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const CardText& card = kCardTexts[placeOf(suitOf(hand[slot]), kHearts, kSuits)]
                                         [placeOf(rankOf(hand[slot]), kTwo, kRanks)];
        std::copy(card.text.begin(), card.text.end(), line.begin() + length);
        length += card.size;
    }
    line[length++] = '\n';
    line[length++] = '\n';
    out << std::string_view(line.data(), length);
}

}  // namespace holdem
