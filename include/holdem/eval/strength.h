// The strength of a hand of five, six or seven cards: one number that orders hands as a showdown
// does.
#pragma once

#include <array>
#include <cstdint>

#include "holdem/cards/card.h"

namespace holdem {

// The greatest strength: that of a royal flush.
inline constexpr std::uint32_t kStrongestHand = 7'462;

// The strength of five, six or seven distinct valid card codes, in any order: the strength of the
// best five of them. Of two hands, of the same size or not, the one of the greater strength wins,
// and equal strengths tie (same category and deciding ranks, suits never counting). Strengths run
// from 1 to kStrongestHand, one for each set of tying five-card hands; seven cards reach 4,824 of
// them. Any other integers give some number from 0 to kStrongestHand, and nothing outside the
// tables is read. A braced list of seven codes calls the seven-card form; name the array type
// for five or six.
std::uint32_t handStrength(const std::array<CardCode, 5>& cards);
std::uint32_t handStrength(const std::array<CardCode, 6>& cards);
std::uint32_t handStrength(const std::array<CardCode, 7>& cards);

}  // namespace holdem
