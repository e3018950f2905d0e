// The classification of every hand without five cards of one suit, looked up by its ranks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "hand_key.h"
#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"

namespace holdem {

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
    // ofSize[n]: the multisets of n cards of the ranks counted so far, at most one of a rank for
    // each suit.
    std::array<std::size_t, kCardsPerHand + 1> ofSize{1};
    for (int rank = 0; rank < kLowRanks; ++rank) {
        std::array<std::size_t, kCardsPerHand + 1> next{};
        for (std::size_t cards = 0; cards < ofSize.size(); ++cards) {
            for (std::size_t more = 0;
                 more <= static_cast<std::size_t>(kSuits) && cards + more < next.size(); ++more)
                next[cards + more] += ofSize[cards];
        }
        ofSize = next;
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
    // Builds the table from the sections' rules, in a few milliseconds.
    RankTable();

    MultisetNumbers numbers;
    // The classes by multiset number, and past them classes that no hand has: 49,871 entries of
    // 16 bytes.
    std::array<RankClass, kRankMultisetNumbers> classes;

    // The class of a key's hand; any key gives some class, the right one for seven cards.
    const RankClass& classOf(HandKey key) const { return classes[numbers.of(key)]; }
};

// The table, built at the first call.
inline const RankTable& rankTable() {
    static const RankTable table;
    return table;
}

}  // namespace holdem
