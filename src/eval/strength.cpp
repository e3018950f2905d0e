// The strengths of many hands at once, and the refusal of a number that is not a strength.
#include "holdem/eval/strength.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace holdem {

namespace {

template <typename Code, std::size_t N>
void strengthsOf(std::span<const std::array<Code, N>> hands, std::span<std::uint16_t> strengths) {
    if (hands.size() != strengths.size())
        throw std::invalid_argument("handStrengths: as many strengths as hands are needed");
    std::transform(hands.begin(), hands.end(), strengths.begin(),
                   [](const std::array<Code, N>& hand) {
                       return static_cast<std::uint16_t>(
                           detail::strengthOf<N>(std::span<const Code, N>(hand)));
                   });
}

}  // namespace

void handStrengths(std::span<const std::array<CardCode, 5>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void handStrengths(std::span<const std::array<CardCode, 6>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void handStrengths(std::span<const std::array<CardCode, 7>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void handStrengths(std::span<const std::array<std::int16_t, 5>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void handStrengths(std::span<const std::array<std::int16_t, 6>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void handStrengths(std::span<const std::array<std::int16_t, 7>> hands,
                   std::span<std::uint16_t> strengths) {
    strengthsOf(hands, strengths);
}

void detail::refuseStrength(std::uint32_t strength) {
    throw std::invalid_argument("categoryOf: " + std::to_string(strength) +
                                " is not a strength from 1 to " + std::to_string(kStrongestHand));
}

}  // namespace holdem
