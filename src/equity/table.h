// The table an equity calculation works on: the inputs checked, each range cut to the hands the
// known cards leave, and the cards left to complete the board.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "holdem/equity/range.h"
#include "holdem/eval/hand_value.h"

namespace holdem::equity {

// One player's hands: hands[j] and values[j], the hand as a value to join with a board.
struct Seat {
    std::vector<HoleCards> hands;
    std::vector<HandValue> values;
    std::size_t firstTally = 0;  // the place of hands[0] among all seats' hand tallies
};

struct Table {
    std::vector<Seat> seats;
    HandValue board;            // the known board cards
    detail::CardSet known = 0;  // the board and the dead cards
    int missing = 0;            // the board cards to come
    std::size_t hands = 0;      // hands over all seats
    std::array<std::uint32_t, kCategories> strongestOfCategory{};
};

// The set of one card.
inline detail::CardSet bitOf(CardCode card) {
    return withCard(HandValue{}, card).cards;
}

// The table of the inputs, as calculateEquity describes them; throws std::invalid_argument for
// the inputs it refuses.
Table makeTable(const std::vector<std::vector<HoleCards>>& ranges, std::span<const CardCode> board,
                std::span<const CardCode> dead);

// The category of a strength from 1 to kStrongestHand.
inline int categoryIn(const Table& table, std::uint32_t strength) {
    // By halves over the greatest strengths of the categories below the last: the categories
    // before the one found each end below the strength.
    std::size_t category = 0;
    for (std::size_t step = (kCategories - 1) / 2; step > 0; step /= 2) {
        if (strength > table.strongestOfCategory[category + step - 1]) category += step;
    }
    return static_cast<int>(category) + (strength > table.strongestOfCategory[category] ? 1 : 0);
}

}  // namespace holdem::equity
