// A model of the sentence that names a deal, written from the rules of poker and of the sentence
// for the tests, sharing no code with the program: it works from the best five cards alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "five_card_reference.h"

namespace reference {

// What the sentence says: the category, the ranks it names in its head (0 where none), the suit
// of a flush or straight flush (else 0), and up to two hole-card kicker ranks (0 where none).
struct SentenceFacts {
    int category;
    int first;
    int second;
    int suit;
    int kicker1;
    int kicker2;

    // All six in one number below 2^48, for comparing and counting facts quickly, and back.
    std::uint64_t packed() const;
    static SentenceFacts unpacked(std::uint64_t packed);
};

// The facts for a deal whose best five cards have the value `best` (fiveCardValue), whose suit of
// five or more cards is `flushSuit` (any value when there is none), with hole cards hole1 and
// hole2 in either order.
SentenceFacts sentenceFacts(std::int32_t best, int flushSuit, Code hole1, Code hole2);

// The sentence itself, such as "Pair of 5s; K, Q kickers".
std::string sentenceText(const SentenceFacts& facts);

// The best value of five among seven cards, tried all 21 ways.
std::int32_t bestOfSeven(const std::array<Code, 7>& cards);

// The suit that five or more of the seven cards share, or 0.
int flushSuitOf(const std::array<Code, 7>& cards);

// The sentence for a deal: the two hole cards first, then the five table cards.
std::string modelSentence(const std::array<Code, 7>& deal);

}  // namespace reference
