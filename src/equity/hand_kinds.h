// Kinds of hand such as "AKs" and the hands each holds, and sets of the 1,326 hands: what the
// range parser and the shortest text of a range both read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/equity/range.h"

namespace holdem::equity {

inline constexpr std::size_t kAllHands = kDeckSize * (kDeckSize - 1) / 2;

enum class Suitedness { Any, Suited, Offsuit };

// A kind of hand such as "AKs": two ranks, the first not lower, and the suitedness (Any for a
// pair). A rank of 0 is no kind.
struct HandKind {
    Rank high = 0;
    Rank low = 0;
    Suitedness suitedness = Suitedness::Any;
};

// The kind of a text such as "AK", "AKs", "AKo" or "QQ" (ranks in either order and case); for
// any other text one of rank 0.
HandKind kindOf(std::string_view text);

// Adds every hand of a kind to `hands`, in the order of the suits.
void addHands(const HandKind& kind, std::vector<HoleCards>& hands);

// The place of a valid card among the 52, by suit and then rank.
std::size_t cardPlaceOf(CardCode card);

// Which hands a set holds, by the places of their two cards.
using HandSet = std::array<std::array<bool, kDeckSize>, kDeckSize>;

}  // namespace holdem::equity
