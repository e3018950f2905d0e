// A plain judge of poker hands for the tests, sharing no code with the program: the value of every
// five-card hand, and of the best five of seven cards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace reference {

using Code = std::int32_t;

inline constexpr int kDeck = 52;

// Cards are numbered 0 to 51 in ascending order of their codes (suit * 100 + rank).
constexpr Code codeOf(int card) {
    return (card / 13 + 1) * 100 + card % 13 + 2;
}
constexpr int rankOf(Code code) {
    return code % 100;
}
constexpr int suitOf(Code code) {
    return code / 100;
}

// The value of five valid, distinct cards: the category (0 high card to 8 straight flush) in bits
// 20 and up, then five ranks of four bits, ordered by how often they occur and then by rank,
// highest first, so that a better hand has a greater value. A straight counts by its top card:
// ace to five is 5, 4, 3, 2, 1.
std::int32_t fiveCardValue(const std::array<Code, 5>& cards);

// The category of a value.
constexpr int categoryOf(std::int32_t value) {
    return value >> 20;
}

// The rank at position 0 to 4 of a value, in the order fiveCardValue gives.
constexpr int rankAt(std::int32_t value, int position) {
    return (value >> (16 - 4 * position)) & 15;
}

// The greatest valueOf(five) over the 21 ways to take five of the seven cards.
template <typename Card, typename ValueOf>
std::int32_t bestOfFive(const std::array<Card, 7>& cards, ValueOf valueOf) {
    std::int32_t best = 0;
    for (int left1 = 0; left1 < 7; ++left1) {
        for (int left2 = left1 + 1; left2 < 7; ++left2) {
            std::array<Card, 5> five{};
            int n = 0;
            for (int i = 0; i < 7; ++i) {
                if (i != left1 && i != left2) five[n++] = cards[i];
            }
            const std::int32_t value = valueOf(five);
            if (value > best) best = value;
        }
    }
    return best;
}

// The values of all 2,598,960 five-card hands, indexed by the combinatorial number of their cards.
class FiveCardTable {
  public:
    FiveCardTable();

    // The value of five distinct cards, numbered 0 to 51, given ascending.
    std::int32_t valueOf(const std::array<int, 5>& cards) const { return value_[index(cards)]; }

    // The value of the best five of six distinct cards, numbered 0 to 51, given ascending.
    std::int32_t bestOfSix(const std::array<int, 6>& cards) const;

    // The value of the best five of seven distinct cards, numbered 0 to 51, given ascending.
    std::int32_t bestOfSeven(const std::array<int, 7>& cards) const;

  private:
    std::size_t index(const std::array<int, 5>& ascending) const;

    std::array<std::array<std::int32_t, 5>, kDeck> term_{};
    std::vector<std::int32_t> value_;
};

}  // namespace reference
