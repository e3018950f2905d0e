// The strength of a seven-card hand: one number that orders hands as a showdown does.
#pragma once

#include <array>
#include <cstdint>

#include "holdem/cards/card.h"

namespace holdem {

// The strength of seven distinct valid card codes, in any order: of two hands the one of the
// greater strength wins, and equal strengths tie (same category and deciding ranks, suits never
// counting). Strengths run from 1 to 4,824, one for each set of tying hands. Any other seven
// integers give some number from 0 to 4,824, and nothing outside the tables is read.
std::uint32_t handStrength(const std::array<CardCode, 7>& cards);

}  // namespace holdem
