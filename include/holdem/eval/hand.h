// The fourteen-slot hand array that carries the seven cards into the evaluator and its verdict out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "holdem/cards/card.h"
#include "holdem/config.h"

namespace holdem {

// Slot 0 holds the HandCategory, slots 1 to 6 the values that describe the hand (by kSlotLayout),
// and slots 7 to 13 the seven cards: codes on entry; on return codes for a flush or straight
// flush, else ranks.
using Hand = std::array<std::int32_t, 14>;

inline constexpr int kCardsPerHand = 7;
// A hand is worth its best five cards.
inline constexpr int kBestHandCards = 5;
inline constexpr int kCategorySlot = 0;
inline constexpr int kFirstCardSlot = 7;
inline constexpr int kLastCardSlot = kFirstCardSlot + kCardsPerHand - 1;

// Where a category keeps the values that describe it. Every slot from 1 to 6 that a category does
// not name stays 0. The values are ranks, except for a flush and a straight flush, which keep
// card codes so that the suit is known.
struct SlotLayout {
    int named;        // the slot that names the hand: its best group's rank, or its top card
    int second;       // the slot of the second group's rank, or 0 when there is none
    int firstKicker;  // the kickers, highest first, fill firstKicker to lastKicker; 0 for none
    int lastKicker;
};

// The layout of each category, by its number.
inline constexpr std::array<SlotLayout, kCategories> kSlotLayout = {{
    {2, 0, 3, 6},  // HighCard: the highest rank, then the next four
    {1, 0, 2, 4},  // OnePair: the pair, then the three highest other ranks
    {1, 2, 3, 3},  // TwoPair: the higher pair, the lower pair, the highest other rank
    {1, 0, 2, 3},  // ThreeOfAKind: the three, then the two highest other ranks
    {2, 0, 0, 0},  // Straight: the top rank, 5 for ace to five
    // Flush: the code of the top card, then the hole cards among the five best other than the
    // top and the lowest one, card1 first; slot 4 is never set while slot 3 is 0.
    {2, 0, 3, 4},
    {1, 2, 0, 0},  // FullHouse: the three, then the pair
    {1, 0, 2, 2},  // FourOfAKind: the four, then the highest other rank
    {2, 0, 0, 0},  // StraightFlush: the code of the top card, the five for ace to five
}};

// The layout of a category 0 to 8.
constexpr const SlotLayout& slotLayoutOf(HandCategory category) {
    return kSlotLayout[static_cast<std::size_t>(category)];
}

// Sorts all 14 slots ascending, in place, whatever they hold.
HOLDEM_EVAL_API void sortHand(Hand& hand);

}  // namespace holdem
