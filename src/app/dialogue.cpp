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

// Reads the seven cards of one hand; returns the last card's word, or the word that ended the
// entry early.
Word readHand(std::istream& in, std::ostream& out, std::array<CardCode, kCardsPerHand>& cards) {
    Word word{};
    for (int index = 0; index < kCardsPerHand; ++index) {
        word = readCard(in, out, index, std::span(cards.data(), index));
        if (word.kind != WordKind::Number) return word;
        cards[index] = word.number;
    }
    return word;
}

// Closes the output after the input ended or failed while a card or the answer was awaited.
DialogueEnd endOfInput(const Word& word, std::ostream& out) {
    out << std::endl;
    if (word.kind == WordKind::ReadFailed) return DialogueEnd::ReadFailed;
    return out ? DialogueEnd::InputEnded : DialogueEnd::WriteFailed;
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

DialogueEnd runDialogue(std::istream& in, std::ostream& out, std::uint32_t seed) {
    std::minstd_rand generator(seed);
    for (;;) {
        writeExampleCard(generator, out);
        std::array<CardCode, kCardsPerHand> cards{};
        const Word last = readHand(in, out, cards);
        if (last.kind == WordKind::WriteFailed) return DialogueEnd::WriteFailed;
        if (last.kind != WordKind::Number) return endOfInput(last, out);
        out << std::endl;
        checkHand(cards, out);
        out << "\n\nDo you want to check another poker hand? ";
        if (!out) return DialogueEnd::WriteFailed;
        const Word answer = readWord(in);
        if (answer.kind == WordKind::WriteFailed) return DialogueEnd::WriteFailed;
        if (answer.kind == WordKind::End || answer.kind == WordKind::ReadFailed) {
            return endOfInput(answer, out);
        }
        out << std::endl;
        if (!out) return DialogueEnd::WriteFailed;
        if (answer.first != 'y' && answer.first != 'Y') return DialogueEnd::Declined;
    }
}

}  // namespace holdem
