// The fourteen slots of a classified hand in one 64-bit word, as the classification's table keeps
// them.
#pragma once

#include <cstddef>

#include "holdem/eval/detail/tables.h"
#include "holdem/eval/hand.h"

namespace holdem {

// Expects every slot to hold 0 to 15, as the slots of a hand without a flush do.
constexpr detail::PackedSlots packSlots(const Hand& hand) {
    detail::PackedSlots packed = 0;
    for (std::size_t slot = hand.size(); slot-- > 0;)
        packed = packed << detail::kPackedSlotBits | static_cast<detail::PackedSlots>(hand[slot]);
    return packed;
}

constexpr void unpackSlots(detail::PackedSlots packed, Hand& hand) {
    constexpr detail::PackedSlots kMask = (detail::PackedSlots{1} << detail::kPackedSlotBits) - 1;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        hand[slot] = static_cast<std::int32_t>(packed >> (detail::kPackedSlotBits * slot) & kMask);
    }
}

}  // namespace holdem
