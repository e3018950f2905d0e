// The one-line listing of the seven cards of a hand.
#include "listing.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "holdem/cards/card.h"

namespace holdem {

namespace {

// What the listing writes for a code: rank name, a blank, suit name and two blanks, at most 16
// characters ("Error Diamonds  "), in a slot of 16 so that every text is copied the same way.
struct CardText {
    std::array<char, 16> characters{};
    std::uint8_t size = 0;
};

CardText textOf(CardCode code) {
    CardText text;
    for (std::string_view piece : {rankNameView(rankOf(code)), std::string_view(" "),
                                   suitNameView(suitOf(code)), std::string_view("  ")}) {
        piece.copy(text.characters.data() + text.size, piece.size());
        text.size = static_cast<std::uint8_t>(text.size + piece.size());
    }
    return text;
}

// The text of every code from 0 to 511, made once.
const std::array<CardText, 512>& textOfCode() {
    static const auto texts = [] {
        std::array<CardText, 512> made;
        for (CardCode code = 0; code < static_cast<CardCode>(made.size()); ++code)
            made[static_cast<std::size_t>(code)] = textOf(code);
        return made;
    }();
    return texts;
}

}  // namespace

void writeListing(const Hand& hand, std::ostream& out) {
    const auto& texts = textOfCode();
    // Assembled first, then written with one stream operation. Each text is copied whole, all
    // 16 characters, and the next one starts where its own characters end: a copy of one fixed
    // size is a few moves, with no call.
    std::array<char, (kLastCardSlot - kFirstCardSlot + 1) * 16 + 2> line;
    std::size_t length = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const CardCode code = hand[slot];
        const CardText text =
            code >= 0 && code < 512 ? texts[static_cast<std::size_t>(code)] : textOf(code);
        std::memcpy(line.data() + length, text.characters.data(), text.characters.size());
        length += text.size;
    }
    line[length++] = '\n';
    line[length++] = '\n';
    out << std::string_view(line.data(), length);
}

}  // namespace holdem
