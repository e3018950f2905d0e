// Ranges of hole cards in the usual text: AA, AKs, AKo, AK, QQ+, A2s+, 99-66, KQs-K9s, AhKh,
// random, 15%, and weights: AKs:0.5, AKs@50, 0.5(AKs,AQs).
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

// A hand of a range and its weight: how likely the player is to hold it, beside the range's
// other hands, from 0 (never) to 1 (as likely as a hand without a weight).
struct WeightedHand {
    HoleCards cards{};
    double weight = 1;

    WeightedHand() = default;
    // Not from a lone pair of codes, so that {{a, b}} stays a range of one hand without weights.
    WeightedHand(HoleCards handCards, double handWeight) : cards(handCards), weight(handWeight) {}

    friend bool operator==(const WeightedHand&, const WeightedHand&) = default;
};

// The hands of a range text and their weights: items joined by commas, blanks around them
// allowed.
// - "AA", a pair: its six hands; "QQ+" the pair and every higher one; "99-66" the pairs between.
// - "AKs" the four suited hands, "AKo" the twelve offsuit ones, "AK" all sixteen; "A2s+" raises
//   the second rank up to just below the first (A2s to AKs); "KQs-K9s" the second ranks between.
// - "AhKh" or "Ah Kh", two cards as cardsOfText reads them, one hand; "random" every one of the
//   1,326 hands.
// - "15%" the strongest kinds of hand, whole, that first reach 15% of the 1,326 hands, by the
//   exact equity of each of the 169 kinds before the flop against one random hand; "5%-15%" the
//   kinds of "15%" that "5%" does not hold; up to four decimals ("12.25%"), above 0 and at most
//   100.
// - Any of these with a weight: "AKs:0.5" (a number from 0 to 1, such as 1, 0.25 or .5),
//   "AKs@50" (a percentage from 0 to 100, such as 12.5), or a group of items with one weight,
//   "0.5(AKs,AQs)", whose items carry none of their own. Without a weight, 1.
// Ranks are 2-9, T, J, Q, K, A (letters in either case), suits h, c, d, s. A hand named twice
// with one weight counts once; a hand of weight 0 is left out. Returns the hands, ordered by
// their first card's code and then the second's. Throws std::invalid_argument naming the item at
// fault and its position (1 for the first character) for text that is not a range, a weight that
// is not a number, above 1 or above 100%, and a hand given two different weights; and for a
// range whose every hand has weight 0.
HOLDEM_EQUITY_API std::vector<WeightedHand> parseWeightedRange(std::string_view text);

// The hands of a range text without weights below 1, as parseWeightedRange reads it. Throws
// std::invalid_argument for what parseWeightedRange refuses, and for a hand of a weight between 0
// and 1, which parseWeightedRange gives.
HOLDEM_EQUITY_API std::vector<HoleCards> parseRange(std::string_view text);

// A text in parseWeightedRange's grammar that means exactly the given hands and weights, the
// shortest of all for hands of weight 1 (in any order, repeats of a hand with its weight counting
// once, hands of weight 0 left out). The hands of weight 1 come first: "random" for all 1,326;
// otherwise whole kinds joined into pairs' and second ranks' pluses and spans ("QQ+", "99-66",
// "A2s+", "KT+", "KJs-K9s"), a kind that is not held whole written hand by hand ("AhKh"), in an
// order of their own: pairs from the aces down, then kinds by first rank and second rank from the
// top, then single hands. The hands of each other weight follow, the greatest weight first, in the
// fewest characters of items as above, given the weight as one item ("AKs:0.5") or as a group
// ("0.5(QQ,AKs)"); a weight is written as the shortest decimal that reads back as the same number.
// parseWeightedRange of the text gives the hands and weights back. Throws std::invalid_argument for
// a hand that is not two distinct valid cards, a weight that is not a number from 0 to 1, and a
// hand given two different weights.
HOLDEM_EQUITY_API std::string rangeText(const std::vector<WeightedHand>& hands);

// rangeText of the hands, each of weight 1.
HOLDEM_EQUITY_API std::string rangeText(const std::vector<HoleCards>& hands);

// The text of two distinct valid cards in the order of HoleCards, such as "AhKh"; throws
// std::invalid_argument otherwise.
HOLDEM_EQUITY_API std::string textOfHoleCards(HoleCards cards);

// Two distinct valid cards in the order of HoleCards. Throws std::invalid_argument when they are
// not two distinct cards.
HOLDEM_EQUITY_API HoleCards holeCardsInRangeOrder(CardCode first, CardCode second);

}  // namespace holdem
