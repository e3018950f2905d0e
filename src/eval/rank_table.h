// The classification of every hand without five cards of one suit, looked up by its ranks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

// The sum over a hand's cards of kKeyOfCode: which ranks it holds how often, and how many cards of
// each suit. Bits 0 to 15 hold a four-bit count per suit, hearts lowest, each starting at 3 so
// that five cards of a suit set the field's top bit; bits 16 to 31 hold the counts of the ranks 2
// to 7 as the digits of a number in base 5 (the low part), bits 47 to 63 those of the ranks 8 to
// 14 (the high part). Each part is taken out by one shift, with no mask: the top bit ends the
// high part, and a 32-bit word the low one, which seven codes, cards or not, keep below 2^15.
using HandKey = std::uint64_t;

inline constexpr HandKey kEmptyHandKey = 0x3333;
inline constexpr HandKey kFlushBits = 0x8888;
inline constexpr int kLowRanks = 6;   // 2 to 7
inline constexpr int kHighRanks = 7;  // 8 to 14
inline constexpr int kLowKeyShift = 16;
inline constexpr int kHighKeyShift = 47;

// The low part of a key; below 2^16 for any key.
constexpr std::uint32_t lowPartOf(HandKey key) {
    return static_cast<std::uint32_t>(key) >> kLowKeyShift;
}

// The high part of a key; below 2^17 for any key.
constexpr std::uint32_t highPartOf(HandKey key) {
    return static_cast<std::uint32_t>(key >> kHighKeyShift);
}

// Each code's share of a HandKey; 0 for a number that is not a card. 512 entries of 8 bytes.
inline constexpr auto kKeyOfCode = [] {
    std::array<HandKey, 512> keys{};
    for (CardCode code : kAllCards) {
        const Rank rank = rankOf(code);
        const bool low = rank < kTwo + kLowRanks;
        const int position = low ? rank - kTwo : rank - kTwo - kLowRanks;
        HandKey digit = 1;
        for (int i = 0; i < position; ++i) digit *= 5;
        keys[static_cast<std::size_t>(code)] = digit << (low ? kLowKeyShift : kHighKeyShift) |
                                               HandKey{1} << 4 * (suitOf(code) - kHearts);
    }
    return keys;
}();

// The key of seven codes, the sum of their shares. Any integers may be passed: the mask keeps each
// inside kKeyOfCode, so that the key of seven cards is right and any other key is some key.
[[gnu::always_inline]] inline HandKey handKeyOf(std::span<const CardCode, 7> codes) {
    HandKey key = kEmptyHandKey;
    // Unrolled, as seven scalar steps beat the compiler's vector version of the loop.
#pragma GCC unroll 7
    for (CardCode code : codes) key += kKeyOfCode[static_cast<std::uint32_t>(code) & 511];
    return key;
}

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

// The most multisets of the ranks 2 to 7 that hold the same number of cards (666, those of seven).
// A key's low part numbers its multiset among these, so that no key, not even one of other than
// seven cards, numbers a multiset at or past kRankMultisets + kMostLowMultisets.
inline constexpr std::size_t kMostLowMultisets = [] {
    std::array<std::size_t, 8> ofSize{};
    for (HandKey key = 0; key < HandKey{1} << 16; ++key) {
        HandKey cards = 0;
        HandKey digits = key;
        for (int i = 0; i < kLowRanks; ++i, digits /= 5) cards += digits % 5;
        if (digits == 0 && cards < ofSize.size()) ++ofSize[cards];
    }
    return *std::max_element(ofSize.begin(), ofSize.end());
}();

// Multiset numbers, padded so that the number of any key, a hand's or not, is below it.
inline constexpr std::size_t kRankMultisetNumbers = kRankMultisets + kMostLowMultisets;

// The perfect hash that numbers the multisets of seven ranks by a key's two parts. Fixed arrays,
// so that a look-up needs no pointer; 384 KB.
struct MultisetNumbers {
    // For the high part of a key (the counts of the ranks 8 to 14), how many multisets come
    // before those with these high counts: 2^17 entries of 2 bytes.
    std::array<std::uint16_t, 1 << 17> offsetOfHigh;
    // For the low part (the counts of the ranks 2 to 7), the multiset's number among those of as
    // many low cards: 2^16 entries of 2 bytes.
    std::array<std::uint16_t, 1 << 16> indexOfLow;

    // The number of a key's multiset of ranks, below kRankMultisetNumbers for any key.
    std::size_t of(HandKey key) const {
        return offsetOfHigh[highPartOf(key)] + std::size_t{indexOfLow[lowPartOf(key)]};
    }
};

// The classes of all 49,205 multisets of seven ranks, found by running the straight and the
// rank-group sections on each, and the numbers that find them; about 1.2 MB, of which 798 KB are
// classes.
struct RankTable {
    MultisetNumbers numbers;
    // The classes by multiset number, and past them classes that no hand has: 49,871 entries of
    // 16 bytes.
    std::array<RankClass, kRankMultisetNumbers> classes;

    // The class of a key's hand; any key gives some class, the right one for seven cards.
    const RankClass& classOf(HandKey key) const { return classes[numbers.of(key)]; }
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
