// Fuzz target: the range parser over arbitrary text. It must either refuse the text with
// std::invalid_argument or give hands that are two distinct cards in order, sorted and without
// repeats, which the parser gives back unchanged when they are written out as one list, and as
// the shortest text, which is no longer than the text read once its blanks are taken away (unless
// that names a percentage, which the shortest text spells out as kinds). Any other outcome, crash
// or undefined behaviour is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "holdem/equity/range.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<holdem::HoleCards> hands;
    try {
        hands = holdem::parseRange(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (hands.empty() || hands.size() > 1'326) std::abort();
    if (!std::is_sorted(hands.begin(), hands.end())) std::abort();
    if (std::adjacent_find(hands.begin(), hands.end()) != hands.end()) std::abort();
    std::string list;
    for (const holdem::HoleCards& hand : hands) {
        if (holdem::holeCardsInRangeOrder(hand[0], hand[1]) != hand) std::abort();
        list += (list.empty() ? "" : ",") + holdem::textOfHoleCards(hand);
    }
    if (holdem::parseRange(list) != hands) std::abort();
    const std::string shortest = holdem::rangeText(hands);
    if (holdem::parseRange(shortest) != hands) std::abort();
    const auto blanks = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }));
    if (text.find('%') == std::string_view::npos && shortest.size() > text.size() - blanks)
        std::abort();
    return 0;
}
