// The one-line listing of the seven cards of a hand.
#include "holdem/eval/listing.h"

#include <array>
#include <string>

#include "holdem/cards/card.h"

namespace holdem {

namespace {

// What the listing writes for a code: rank name, a blank, suit name and two blanks.
std::string textOf(CardCode code) {
    std::string text(rankNameView(rankOf(code)));
    text += ' ';
    text += suitNameView(suitOf(code));
    text += "  ";
    return text;
}

// The text of every code from 0 to 511, made once, so that a listing copies seven pieces.
const std::array<std::string, 512>& textOfCode() {
    static const auto texts = [] {
        std::array<std::string, 512> made;
        for (CardCode code = 0; code < static_cast<CardCode>(made.size()); ++code)
            made[static_cast<std::size_t>(code)] = textOf(code);
        return made;
    }();
    return texts;
}

}  // namespace

void writeListing(const Hand& hand, std::ostream& out) {
    const auto& texts = textOfCode();
    // Assembled first, then written with one stream operation, in a buffer kept from call to
    // call so that no listing allocates.
    thread_local std::string line;
    line.clear();
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) {
        const CardCode code = hand[slot];
        line += code >= 0 && code < 512 ? texts[static_cast<std::size_t>(code)] : textOf(code);
    }
    line += "\n\n";
    out << line;
}

}  // namespace holdem
