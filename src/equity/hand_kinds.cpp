// Kinds of hand and the hands each holds.
#include "hand_kinds.h"

#include <utility>

#include "holdem/cards/card_text.h"

namespace holdem::equity {

HandKind kindOf(std::string_view text) {
    HandKind c;
    if (text.size() < 2 || text.size() > 3) return {};
    c.high = rankOfCharacter(text[0]);
    c.low = rankOfCharacter(text[1]);
    if (c.high == 0 || c.low == 0) return {};
    if (c.low > c.high) std::swap(c.high, c.low);
    if (text.size() == 3) {
        if (c.high == c.low) return {};
        if (text[2] == 's') {
            c.suitedness = Suitedness::Suited;
        } else if (text[2] == 'o') {
            c.suitedness = Suitedness::Offsuit;
        } else {
            return {};
        }
    }
    return c;
}

void addHands(const HandKind& kind, std::vector<HoleCards>& hands) {
    for (Suit first = kHearts; first <= kSpades; ++first) {
        for (Suit second = kHearts; second <= kSpades; ++second) {
            if (kind.high == kind.low && second <= first) continue;
            const bool suited = first == second;
            if (kind.suitedness == Suitedness::Suited && !suited) continue;
            if (kind.suitedness == Suitedness::Offsuit && suited) continue;
            hands.push_back({makeCard(first, kind.high), makeCard(second, kind.low)});
        }
    }
}

std::size_t cardPlaceOf(CardCode card) {
    return static_cast<std::size_t>((suitOf(card) - kHearts) * kRanks + rankOf(card) - kTwo);
}

}  // namespace holdem::equity
