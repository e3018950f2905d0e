// A direct model of equity for the tests, sharing no code with the library: every deal of the
// players' hands, then every board, each player's best five of seven by the plain judge.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "five_card_reference.h"

namespace reference {

inline constexpr std::uint64_t kModelPotShares = 2'520;

// Counts of showdowns each counted by its deal's weight, the product of its hands' weights.
struct ModelWeighted {
    double showdowns = 0;
    double wins = 0;
    double tieShares = 0;
    std::array<double, 9> categories{};
};

struct ModelPlayer {
    std::uint64_t wins = 0;       // showdowns won alone
    std::uint64_t tieShares = 0;  // pot shares won in ties, 2,520 to a pot
    std::array<std::uint64_t, 9> categories{};
    ModelWeighted weighted;
    // By each hand the player held: its showdowns, weighted.
    std::map<std::array<Code, 2>, ModelWeighted> hands;
};

struct ModelResult {
    std::uint64_t showdowns = 0;
    std::vector<ModelPlayer> players;
};

// A hand of a range and its weight.
struct ModelHand {
    std::array<Code, 2> cards{};
    double weight = 1;
};

// The counts for players holding any hand of their range of a weight above 0 that shares no card
// with the board, the dead cards or another player's hand, over every completion of the board
// from the cards left.
ModelResult directEquity(const std::vector<std::vector<ModelHand>>& ranges,
                         const std::vector<Code>& board, const std::vector<Code>& dead,
                         const FiveCardTable& judge);

}  // namespace reference
