// The rank-group section: four of a kind, full house, three of a kind, two pair, pair, high card.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"
#include "eval/hand.h"
#include "eval/rank_mask.h"

namespace holdem {

namespace detail {

// The describing values of a rank-group hand, by the number that selects them below.
enum GroupValue : std::uint8_t {
    None,
    Group,
    SecondGroup,
    Kicker1,
    Kicker2,
    Kicker3,
    Kicker4,
    Kicker5
};

// Which value goes into slots 1 to 6, by category (those the section does not produce unused).
inline constexpr std::array<std::array<std::uint8_t, 6>, 8> kGroupLayout = {{
    {None, Kicker1, Kicker2, Kicker3, Kicker4, Kicker5},  // HighCard
    {Group, Kicker1, Kicker2, Kicker3, None, None},       // OnePair
    {Group, SecondGroup, Kicker1, None, None, None},      // TwoPair
    {Group, Kicker1, Kicker2, None, None, None},          // ThreeOfAKind
    {},                                                   // Straight, not found here
    {},                                                   // Flush, not found here
    {Group, SecondGroup, None, None, None, None},         // FullHouse
    {Group, Kicker1, None, None, None, None},             // FourOfAKind
}};

// The category, by whether there are four of a rank (8), three (4), two (2), and a second group
// of two or more beside the first (1).
inline constexpr std::array<std::uint8_t, 16> kGroupCategory = {
    HighCard,     HighCard,    OnePair,     TwoPair,     HighCard,    HighCard,
    ThreeOfAKind, FullHouse,   FourOfAKind, FourOfAKind, FourOfAKind, FourOfAKind,
    FourOfAKind,  FourOfAKind, FourOfAKind, FourOfAKind};

}  // namespace detail

// Expects slots 7 to 13 to hold the seven ranks ascending and slots 0 to 6 zero. Writes the
// category of the best groups of equal ranks into slot 0 and the ranks that describe it, group
// ranks first and then kickers from the highest down, into slots 1 to 6. Decided without a
// branch: which category comes out varies from hand to hand beyond any prediction.
inline void classifyRankGroups(Hand& hand) {
    using namespace detail;
    RankMask counts = 0;
    for (int slot = kFirstCardSlot; slot <= kLastCardSlot; ++slot) counts += rankBit(hand[slot]);
    const auto [once, twice, thrice, fourTimes] = ranksByCount(counts);

    // The main group is the highest rank of the largest count; the second group the highest
    // other rank that occurs twice or more (a second three counts as the pair of a full house).
    const RankMask largest = fourTimes != 0 ? fourTimes : thrice != 0 ? thrice : twice;
    const RankMask group = largest & -largest;
    const RankMask rest = twice & ~group;
    const RankMask secondGroup = rest & -rest;
    const int category = kGroupCategory[(fourTimes != 0) * 8 + (thrice != 0) * 4 +
                                        (twice != 0) * 2 + (secondGroup != 0)];
    // Kickers are the other ranks, highest first; beside four of a kind they may include the
    // rank of a pair or three, and beside two pair the rank of a third pair.
    RankMask kickers = once & ~group & ~(category == TwoPair ? secondGroup : 0);
    std::array<std::int32_t, 8> values{0, highestRank(group), highestRank(secondGroup)};
    for (int i = Kicker1; i <= Kicker5; ++i) {
        values[i] = highestRank(kickers);
        kickers = withoutHighest(kickers);
    }
    hand[kCategorySlot] = category;
    for (int slot = 1; slot <= 6; ++slot) hand[slot] = values[kGroupLayout[category][slot - 1]];
}

}  // namespace holdem
