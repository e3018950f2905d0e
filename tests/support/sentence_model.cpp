// A model of the sentence that names a deal, sharing no code with the program.
#include "sentence_model.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace reference {

namespace {

std::string name(int rank) {
    static const char* const names[] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};
    return names[rank - 2];
}

std::string suitName(int suit) {
    static const char* const names[] = {"Hearts", "Clubs", "Diamonds", "Spades"};
    return names[suit - 1];
}

// High card, pair, three of a kind: a hole card is a kicker when it is among the five counted
// cards (its rank not below the lowest counted rank) and not part of the named rank.
std::pair<int, int> countedKickers(int named, int lowest, int higher, int lower) {
    const bool higherPlays = higher >= lowest && higher != named;
    const bool lowerPlays = lower >= lowest && lower != named;
    if (higherPlays) return {higher, lowerPlays ? lower : 0};
    return {lowerPlays ? lower : 0, 0};
}

}  // namespace

std::uint64_t SentenceFacts::packed() const {
    std::uint64_t value = 0;
    for (int part : {category, first, second, suit, kicker1, kicker2}) {
        value = value << 8 | static_cast<std::uint8_t>(part);
    }
    return value;
}

SentenceFacts SentenceFacts::unpacked(std::uint64_t packed) {
    std::array<int, 6> parts{};
    for (int i = 5; i >= 0; --i, packed >>= 8) parts[i] = static_cast<int>(packed & 255);
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

SentenceFacts sentenceFacts(std::int32_t best, int flushSuit, Code hole1, Code hole2) {
    // The hole card of the higher rank is named first.
    if (rankOf(hole2) > rankOf(hole1)) std::swap(hole1, hole2);
    const int higher = rankOf(hole1);
    const int lower = rankOf(hole2);
    const auto r = [best](int position) { return rankAt(best, position); };
    SentenceFacts facts{categoryOf(best), r(0), 0, 0, 0, 0};
    switch (facts.category) {
        case 0:  // five different ranks, the lowest at position 4
        case 1:  // the pair, then three kickers down to position 4
        case 3:  // the three, then two kickers down to position 4
            std::tie(facts.kicker1, facts.kicker2) = countedKickers(r(0), r(4), higher, lower);
            break;
        case 2:  // two pairs at positions 0 and 2, the fifth card at 4
            facts.second = r(2);
            [[fallthrough]];
        case 7:  // four, and the fifth card at 4
            // The one kicker is named when a hole card has its rank, the higher one first.
            if (higher == r(4) || lower == r(4)) facts.kicker1 = r(4);
            break;
        case 5: {
            facts.suit = flushSuit;
            // Hole cards of the suit among the five, other than the top card and the lowest.
            int* kicker = &facts.kicker1;
            for (Code hole : {hole1, hole2}) {
                const int rank = rankOf(hole);
                if (suitOf(hole) == flushSuit && (rank == r(1) || rank == r(2) || rank == r(3))) {
                    *kicker = rank;
                    kicker = &facts.kicker2;
                }
            }
            break;
        }
        case 6:  // three at positions 0 to 2, the pair at 3 and 4
            facts.second = r(3);
            break;
        case 8:
            facts.suit = flushSuit;
            break;
        default:  // a straight is named by its top card alone
            break;
    }
    return facts;
}

std::string sentenceText(const SentenceFacts& facts) {
    std::string head;
    switch (facts.category) {
        case 0:
            head = name(facts.first) + " high";
            break;
        case 1:
            head = "Pair of " + name(facts.first) + "s";
            break;
        case 2:
            head = "Two pair " + name(facts.first) + "s and " + name(facts.second) + "s";
            break;
        case 3:
            head = "Three of a kind " + name(facts.first) + "s";
            break;
        case 4:
            head = name(facts.first) + " high straight";
            break;
        case 5:
            head = name(facts.first) + " high flush of " + suitName(facts.suit);
            break;
        case 6:
            head = "Full house " + name(facts.first) + "s over " + name(facts.second) + "s";
            break;
        case 7:
            head = "Four of a kind " + name(facts.first) + "s";
            break;
        case 8:
            head = facts.first == 14
                       ? "Royal flush of " + suitName(facts.suit)
                       : "Straight flush " + name(facts.first) + " high of " + suitName(facts.suit);
            break;
    }
    if (facts.kicker1 == 0) return head;
    if (facts.kicker2 == 0) return head + "; " + name(facts.kicker1) + " kicker";
    return head + "; " + name(facts.kicker1) + ", " + name(facts.kicker2) + " kickers";
}

std::int32_t bestOfSeven(const std::array<Code, 7>& cards) {
    return bestOfFive(cards, fiveCardValue);
}

int flushSuitOf(const std::array<Code, 7>& cards) {
    for (int suit = 1; suit <= 4; ++suit) {
        const auto count = std::count_if(cards.begin(), cards.end(),
                                         [suit](Code card) { return suitOf(card) == suit; });
        if (count >= 5) return suit;
    }
    return 0;
}

std::string modelSentence(const std::array<Code, 7>& deal) {
    return sentenceText(sentenceFacts(bestOfSeven(deal), flushSuitOf(deal), deal[0], deal[1]));
}

}  // namespace reference
