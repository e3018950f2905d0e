// Fuzz target: the range parser over arbitrary text. It must either refuse the text with
// std::invalid_argument or give hands that are two distinct cards in order, sorted and without
// repeats, each of a weight above 0 and at most 1, which the parser gives back unchanged when they
// are written out as one list, and as rangeText, which for a text without weights is no longer
// than the text read once its blanks are taken away (unless that names a percentage, which the
// shortest text spells out as kinds); parseRange gives the same hands, or refuses weights below 1.
// Any other outcome, crash or undefined behaviour is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "holdem/equity/range.h"

namespace {

bool before(const holdem::WeightedHand& a, const holdem::WeightedHand& b) {
    return a.cards < b.cards;
}

bool sameCards(const holdem::WeightedHand& a, const holdem::WeightedHand& b) {
    return a.cards == b.cards;
}

// parseRange of the text: the same hands when every weight is 1, refused otherwise.
void checkUnweighted(std::string_view text, const std::vector<holdem::WeightedHand>& hands) {
    const bool weighted =
        std::any_of(hands.begin(), hands.end(),
                    [](const holdem::WeightedHand& hand) { return hand.weight != 1; });
    std::vector<holdem::HoleCards> cards;
    try {
        cards = holdem::parseRange(text);
    } catch (const std::invalid_argument&) {
        if (!weighted) std::abort();
        return;
    }
    if (weighted || cards.size() != hands.size()) std::abort();
    for (std::size_t h = 0; h < cards.size(); ++h) {
        if (cards[h] != hands[h].cards) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<holdem::WeightedHand> hands;
    try {
        hands = holdem::parseWeightedRange(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (hands.empty() || hands.size() > 1'326) std::abort();
    if (!std::is_sorted(hands.begin(), hands.end(), before)) std::abort();
    if (std::adjacent_find(hands.begin(), hands.end(), sameCards) != hands.end()) std::abort();
    std::vector<holdem::WeightedHand> once;
    for (const holdem::WeightedHand& hand : hands) {
        if (holdem::holeCardsInRangeOrder(hand.cards[0], hand.cards[1]) != hand.cards) std::abort();
        if (!(hand.weight > 0 && hand.weight <= 1)) std::abort();
        once.push_back({hand.cards, 1});
    }
    // Each hand once, with weight 1, written as a list of its cards.
    std::string list;
    for (const holdem::WeightedHand& hand : once)
        list += (list.empty() ? "" : ",") + holdem::textOfHoleCards(hand.cards);
    if (holdem::parseWeightedRange(list) != once) std::abort();
    const std::string written = holdem::rangeText(hands);
    if (holdem::parseWeightedRange(written) != hands) std::abort();
    checkUnweighted(text, hands);
    const auto blanks = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }));
    if (text.find_first_of("%:@(") == std::string_view::npos &&
        written.size() > text.size() - blanks)
        std::abort();
    return 0;
}
