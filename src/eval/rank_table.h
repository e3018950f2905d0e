// The classification of every hand without five cards of one suit, looked up by its ranks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// The sum over a hand's cards of kKeyOfCode: which ranks it holds how often, and how many cards of
// each suit. Bits 0 to 13 hold the counts of the ranks 2 to 7 as the digits of a number in base
// 5, bits 16 to 32 those of the ranks 8 to 14; bits 48 to 63 hold a four-bit count per suit,
// hearts lowest, each starting at 3 so that five cards of a suit set the field's top bit.
using HandKey = std::uint64_t;

inline constexpr HandKey kEmptyHandKey = HandKey{0x3333} << 48;
inline constexpr HandKey kFlushBits = HandKey{0x8888} << 48;
inline constexpr int kLowRanks = 6;   // 2 to 7
inline constexpr int kHighRanks = 7;  // 8 to 14
inline constexpr HandKey kLowKeyMask = (1 << 14) - 1;
inline constexpr int kHighKeyShift = 16;
inline constexpr HandKey kHighKeyMask = (1 << 17) - 1;

// Each code's share of a HandKey; 0 for a number that is not a card. 512 entries of 8 bytes.
inline constexpr auto kKeyOfCode = [] {
    std::array<HandKey, 512> keys{};
    for (CardCode code : kAllCards) {
        const Rank rank = rankOf(code);
        const bool low = rank < kTwo + kLowRanks;
        const int position = low ? rank - kTwo : rank - kTwo - kLowRanks;
        HandKey digit = 1;
        for (int i = 0; i < position; ++i) digit *= 5;
        keys[static_cast<std::size_t>(code)] =
            digit << (low ? 0 : kHighKeyShift) | HandKey{1} << (48 + 4 * (suitOf(code) - kHearts));
    }
    return keys;
}();

// True when five or more cards of the key's hand share a suit.
constexpr bool hasFlush(HandKey key) {
    return (key & kFlushBits) != 0;
}

// The fourteen slots of a classified hand without a flush, as sortHand and classifyHand leave
// them: category, describing ranks, and the seven ranks ascending, a byte each; two to spare.
// Sixteen bytes, so that four share a cache line and the table stays small.
struct alignas(16) RankClass {
    std::array<std::uint8_t, 16> slots;

    // Writes the fourteen slots into the hand.
    void copyTo(Hand& hand) const {
        // Widened whole, which compilers do with a few vector instructions, then copied.
        std::array<std::int32_t, 16> wide{};
        for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = slots[i];
        std::memcpy(hand.data(), wide.data(), sizeof hand);
    }
};

inline constexpr std::size_t kRankMultisets = 49'205;

// The classes of all 49,205 multisets of seven ranks, found by running the straight and the
// rank-group sections on each, and the perfect hash that numbers the multisets. Fixed arrays, so
// that a look-up needs no pointer; about 1.1 MB, of which 787 KB are classes.
struct RankTable {
    // For the counts of the ranks 8 to 14 (the high digits of a key), how many multisets come
    // before those with these high counts: 2^17 entries of 2 bytes.
    std::array<std::uint16_t, kHighKeyMask + 1> offsetOfHigh;
    // For the counts of the ranks 2 to 7 (the low digits), the multiset's number among those of
    // as many low cards: 2^14 entries of 2 bytes.
    std::array<std::uint16_t, kLowKeyMask + 1> indexOfLow;
    // The classes by multiset number: 49,205 entries of 16 bytes.
    std::array<RankClass, kRankMultisets> classes;

    // The class of a key's hand; any key gives some class, the right one for seven cards.
    const RankClass& classOf(HandKey key) const {
        const std::size_t index = offsetOfHigh[key >> kHighKeyShift & kHighKeyMask] +
                                  std::size_t{indexOfLow[key & kLowKeyMask]};
        // Only a key of other than seven cards can point past the end.
        return classes[std::min(index, kRankMultisets - 1)];
    }
};

// Fills the table from the sections' rules, in a few milliseconds.
void buildRankTable(RankTable& table);

// The table, built at the first call.
inline const RankTable& rankTable() {
    static const RankTable& table = []() -> const RankTable& {
        static RankTable built;
        buildRankTable(built);
        return built;
    }();
    return table;
}

}  // namespace holdem
