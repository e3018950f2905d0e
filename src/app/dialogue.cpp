// The whole console dialogue: example card, seven cards, listing, sentence, and another hand.
#include "app/dialogue.h"

#include <array>
#include <random>
#include <utility>

#include "app/card_entry.h"
#include "app/description.h"
#include "app/input.h"
#include "cards/card.h"
#include "eval/evaluate.h"

namespace holdem {

namespace {

void writeExampleCard(std::minstd_rand& generator, std::ostream& out) {
    const Suit suit = static_cast<Suit>(generator() % kSuits) + kHearts;
    const Rank rank = static_cast<Rank>(generator() % kRanks) + kTwo;
    const CardCode sampleCard = makeCard(suit, rank);
    out << "Example: " << sampleCard << " = " << rankName(rankOf(sampleCard)) << " of "
        << suitName(suitOf(sampleCard)) << "\n\n";
}

// Reads the seven cards of one hand; false when the input ends first.
bool readHand(std::istream& in, std::ostream& out, std::array<CardCode, kCardsPerHand>& cards) {
    for (int index = 0; index < kCardsPerHand; ++index) {
        const auto card = readCard(in, out, index, std::span(cards.data(), index));
        if (!card) return false;
        cards[index] = *card;
    }
    return true;
}

void checkHand(std::array<CardCode, kCardsPerHand> cards, std::ostream& out) {
    // The hole card of the higher rank comes first; equal ranks keep the order of entry.
    if (rankOf(cards[1]) > rankOf(cards[0])) std::swap(cards[0], cards[1]);
    Hand hand{};
    for (int i = 0; i < kCardsPerHand; ++i) hand[kFirstCardSlot + i] = cards[i];
    evaluateHand(hand, cards[0], cards[1], out);
    describeHand(hand, cards[0], cards[1], out);
}

}  // namespace

int runDialogue(std::istream& in, std::ostream& out, std::uint32_t seed) {
    std::minstd_rand generator(seed);
    for (;;) {
        writeExampleCard(generator, out);
        std::array<CardCode, kCardsPerHand> cards{};
        const bool complete = readHand(in, out, cards);
        out << std::endl;
        if (!complete) return 0;
        checkHand(cards, out);
        out << "\n\nDo you want to check another poker hand? ";
        const Word answer = readWord(in);
        out << std::endl;
        if (answer.first != 'y' && answer.first != 'Y') return 0;
    }
}

}  // namespace holdem
