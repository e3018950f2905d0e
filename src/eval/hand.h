// The fourteen-slot hand array that carries the seven cards into the evaluator and its verdict out.
#pragma once

#include <array>
#include <cstdint>

namespace holdem {

// Slot 0 holds the HandCategory, slots 1 to 6 the values that describe the hand, and slots 7 to
// 13 the seven cards: codes on entry; on return codes for a flush or straight flush, else ranks.
using Hand = std::array<std::int32_t, 14>;

inline constexpr int kCategorySlot = 0;
inline constexpr int kFirstCardSlot = 7;
inline constexpr int kLastCardSlot = 13;

// Sorts all 14 slots ascending, in place. Fastest when slots 0 to 6 are already in order and not
// above the cards, as they are in every evaluation (seven zeros before the seven cards).
void sortHand(Hand& hand);

}  // namespace holdem
