// The classification of every hand without five cards of one suit, looked up by its ranks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hand_key.h"
#include "holdem/cards/card.h"
#include "holdem/eval/hand.h"
#include "multiset_hash.h"
#include "rank_multisets.h"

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

// What the straight and rank-group sections make of a multiset of five to seven ranks: the slots
// of a classified hand, its ranks ascending in the last card slots and 0 in those before them.
Hand classOfRanks(const RankMultiset& multiset);

// The classes of all 49,205 multisets of seven ranks, by their slots in the hash of seven-card
// multisets; 810 KB.
struct RankTable {
    // Runs the sections on each multiset, in a few milliseconds once the hashes are placed.
    RankTable();

    MultisetHash hash = multisetHashOf<kCardsPerHand>();
    // By slot; the slots that no multiset has hold a class of zeros.
    std::vector<RankClass> classes;

    // The class of a key's hand; the key of any seven codes gives some class, the right one for
    // seven cards.
    const RankClass& classOf(HandKey key) const { return classes[hash.slotOf(rankSumOf(key))]; }
};

// The table, built at the first call.
inline const RankTable& rankTable() {
    static const RankTable table;
    return table;
}

}  // namespace holdem
