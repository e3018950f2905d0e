// The card code, its suit and rank, the validity test, their names, and the hand categories.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "holdem/config.h"

namespace holdem {

// A card is one integer: suit * 100 + rank, as the user types it (102 is the two of hearts).
using CardCode = std::int32_t;
using Suit = std::int32_t;
using Rank = std::int32_t;

inline constexpr CardCode kSuitFactor = 100;

inline constexpr Suit kHearts = 1;
inline constexpr Suit kClubs = 2;
inline constexpr Suit kDiamonds = 3;
inline constexpr Suit kSpades = 4;

inline constexpr Rank kTwo = 2;
inline constexpr Rank kAce = 14;

inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;
inline constexpr int kDeckSize = kSuits * kRanks;

// The nine categories of a hand, worst first; a hand of a higher number beats one of a lower.
enum HandCategory : std::int32_t {
    HighCard = 0,
    OnePair = 1,
    TwoPair = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
};
inline constexpr int kCategories = StraightFlush + 1;

// The suit of a code: the code divided by 100, truncated toward zero. Any code is accepted.
constexpr Suit suitOf(CardCode code) {
    return code / kSuitFactor;
}

// The rank of a code: its remainder by 100, with the code's sign. Any code is accepted.
constexpr Rank rankOf(CardCode code) {
    return code % kSuitFactor;
}

// The code of the card of the given suit and rank; assumes both are in range.
constexpr CardCode makeCard(Suit suit, Rank rank) {
    return suit * kSuitFactor + rank;
}

// The 52 valid codes in ascending order: 102 to 114, 202 to 214, 302 to 314, 402 to 414.
inline constexpr auto kAllCards = [] {
    std::array<CardCode, kDeckSize> cards{};
    std::size_t i = 0;
    for (Suit suit = kHearts; suit <= kSpades; ++suit) {
        for (Rank rank = kTwo; rank <= kAce; ++rank) cards[i++] = makeCard(suit, rank);
    }
    return cards;
}();

// True exactly for the 52 codes 102-114, 202-214, 302-314 and 402-414; any integer may be passed.
constexpr bool isValidCard(CardCode code) {
    const Suit suit = suitOf(code);
    const Rank rank = rankOf(code);
    return suit >= kHearts && suit <= kSpades && rank >= kTwo && rank <= kAce;
}

// "Hearts", "Clubs", "Diamonds" or "Spades" for the suits 1 to 4; "Error" for any other number.
HOLDEM_CARDS_API std::string suitName(Suit suit);

// "2" to "10", "J", "Q", "K" or "A" for the ranks 2 to 14; "Error" for any other number.
HOLDEM_CARDS_API std::string rankName(Rank rank);

// The names of the suits 1 to 4 and of the ranks 2 to 14, in order.
inline constexpr std::array<std::string_view, kSuits> kSuitNames = {"Hearts", "Clubs", "Diamonds",
                                                                    "Spades"};
inline constexpr std::array<std::string_view, kRanks> kRankNames = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// The names of suitName and rankName as views of text that lives as long as the program, for
// writers that copy them at once and so need no text of their own.
constexpr std::string_view suitNameView(Suit suit) {
    if (suit < kHearts || suit > kSpades) return "Error";
    return kSuitNames[static_cast<std::size_t>(suit - kHearts)];
}
constexpr std::string_view rankNameView(Rank rank) {
    if (rank < kTwo || rank > kAce) return "Error";
    return kRankNames[static_cast<std::size_t>(rank - kTwo)];
}

// The name of a card as the program writes it: its rank's name, " of ", its suit's name ("A of
// Hearts" for 114, "10 of Diamonds" for 310). Any code is accepted; a part out of range is "Error",
// as rankName and suitName give it.
HOLDEM_CARDS_API std::string cardName(CardCode code);

}  // namespace holdem
