// Reading a set of seven bits in ascending order, the way the evaluator sorts seven cards.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace holdem {

// Writes the seven lowest members of `set` (bit numbers 0 to 63) into `members`, ascending, and
// returns true when the set holds exactly seven; otherwise `members` is unspecified. Each member
// is found by counting trailing zeros and then removed, with no comparison and no branch.
inline bool sevenInOrder(std::uint64_t set, std::array<int, 7>& members) {
    for (int& member : members) {
        member = std::countr_zero(set);  // 64 once the set is empty
        set &= set - 1;
    }
    return set == 0 && members[6] != 64;
}

}  // namespace holdem
