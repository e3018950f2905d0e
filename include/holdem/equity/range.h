// Ranges of hole cards in the usual text: AA, AKs, AKo, AK, QQ+, A2s+, 99-66, KQs-K9s, AhKh,
// random, 15%.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "holdem/cards/card.h"
#include "holdem/config.h"

namespace holdem {

// A player's two hole cards: the higher rank first, and of a pair the lower suit first.
using HoleCards = std::array<CardCode, 2>;

// The hands of a range text: items joined by commas, blanks around them allowed.
// - "AA", a pair: its six hands; "QQ+" the pair and every higher one; "99-66" the pairs between.
// - "AKs" the four suited hands, "AKo" the twelve offsuit ones, "AK" all sixteen; "A2s+" raises
//   the second rank up to just below the first (A2s to AKs); "KQs-K9s" the second ranks between.
// - "AhKh" or "Ah Kh", two cards as cardsOfText reads them, one hand; "random" every one of the
//   1,326 hands.
// - "15%" the strongest kinds of hand, whole, that first reach 15% of the 1,326 hands, by the
//   exact equity of each of the 169 kinds before the flop against one random hand; "5%-15%" the
//   kinds of "15%" that "5%" does not hold; up to four decimals ("12.25%"), above 0 and at most
//   100.
// Ranks are 2-9, T, J, Q, K, A (letters in either case), suits h, c, d, s. Returns the hands
// without repeats, ordered by their first card's code and then the second's. Throws
// std::invalid_argument naming the item at fault and its position (1 for the first character)
// for text that is not a range.
HOLDEM_EQUITY_API std::vector<HoleCards> parseRange(std::string_view text);

// The shortest text in parseRange's grammar that means exactly the given hands (in any order,
// repeats counting once): "random" for all 1,326; otherwise whole kinds joined into pairs' and
// second ranks' pluses and spans ("QQ+", "99-66", "A2s+", "KT+", "KJs-K9s"), a kind that is not
// held whole written hand by hand ("AhKh"), in an order of their own: pairs from the aces down,
// then kinds by first rank and second rank from the top, then single hands. parseRange of the
// text gives the hands back. Throws std::invalid_argument for a hand that is not two distinct
// valid cards.
HOLDEM_EQUITY_API std::string rangeText(const std::vector<HoleCards>& hands);

// The text of two distinct valid cards in the order of HoleCards, such as "AhKh"; throws
// std::invalid_argument otherwise.
HOLDEM_EQUITY_API std::string textOfHoleCards(HoleCards cards);

// Two distinct valid cards in the order of HoleCards. Throws std::invalid_argument when they are
// not two distinct cards.
HOLDEM_EQUITY_API HoleCards holeCardsInRangeOrder(CardCode first, CardCode second);

}  // namespace holdem
