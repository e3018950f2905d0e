// The strength of a hand of five, six or seven cards: one number that orders hands as a showdown
// does.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "holdem/cards/card.h"
#include "holdem/config.h"
#include "holdem/eval/detail/tables.h"

namespace holdem {

// The greatest strength: that of a royal flush.
inline constexpr std::uint32_t kStrongestHand = 7'462;

// The strength of five, six or seven distinct valid card codes, in any order: the strength of the
// best five of them. Of two hands, of the same size or not, the one of the greater strength wins,
// and equal strengths tie (same category and deciding ranks, suits never counting). Strengths run
// from 1 to kStrongestHand, one for each set of tying five-card hands; seven cards reach 4,824 of
// them. Any other integers give some number from 0 to kStrongestHand, and nothing outside the
// tables is read. A braced list of seven codes calls the seven-card form; name the array type
// for five or six. Inline over constant tables: safe from any thread, from the first call on.
HOLDEM_ALWAYS_INLINE std::uint32_t handStrength(const std::array<CardCode, 5>& cards) {
    return detail::strengthOf<5>(std::span<const CardCode, 5>(cards));
}
HOLDEM_ALWAYS_INLINE std::uint32_t handStrength(const std::array<CardCode, 6>& cards) {
    return detail::strengthOf<6>(std::span<const CardCode, 6>(cards));
}
HOLDEM_ALWAYS_INLINE std::uint32_t handStrength(const std::array<CardCode, 7>& cards) {
    return detail::strengthOf<7>(std::span<const CardCode, 7>(cards));
}

// The strengths of many hands at once, hands[i] into strengths[i], as handStrength gives them,
// of rows of CardCode or of 16-bit codes, each read as it is. Any other integers give some number
// from 0 to kStrongestHand, reading nothing outside the tables, as handStrength's do. Throws
// std::invalid_argument when the two spans differ in size.
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<CardCode, 5>> hands,
                                   std::span<std::uint16_t> strengths);
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<CardCode, 6>> hands,
                                   std::span<std::uint16_t> strengths);
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<CardCode, 7>> hands,
                                   std::span<std::uint16_t> strengths);
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<std::int16_t, 5>> hands,
                                   std::span<std::uint16_t> strengths);
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<std::int16_t, 6>> hands,
                                   std::span<std::uint16_t> strengths);
HOLDEM_EVAL_API void handStrengths(std::span<const std::array<std::int16_t, 7>> hands,
                                   std::span<std::uint16_t> strengths);

namespace detail {
[[noreturn]] HOLDEM_EVAL_API void refuseStrength(std::uint32_t strength);
}

// The category of a strength from 1 to kStrongestHand, for loops that count showdowns by category
// and know their strengths to be such: any other number gives some category, and nothing outside
// the evaluator's table is read. Inline over that constant table.
HOLDEM_ALWAYS_INLINE HandCategory uncheckedCategoryOf(std::uint32_t strength) {
    static_assert(detail::kCategoryTableSize > kStrongestHand);
    return static_cast<HandCategory>(
        detail::kTables.categoryOfStrength[strength & (detail::kCategoryTableSize - 1)]);
}

// The category of a strength from 1 to kStrongestHand, as uncheckedCategoryOf gives it; throws
// std::invalid_argument for any other number.
HOLDEM_ALWAYS_INLINE HandCategory categoryOf(std::uint32_t strength) {
    if (strength == 0 || strength > kStrongestHand) [[unlikely]]
        detail::refuseStrength(strength);
    return uncheckedCategoryOf(strength);
}

}  // namespace holdem
