// The whole console dialogue: example card, seven cards, listing, sentence, and another hand.
#include "holdem/app/dialogue.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "holdem/app/card_entry.h"
#include "holdem/app/description.h"
#include "holdem/app/input.h"
#include "holdem/app/output.h"
#include "holdem/cards/card.h"
#include "holdem/eval/evaluate.h"

namespace holdem {

namespace {

constexpr std::string_view kQuestion = "\n\nDo you want to check another poker hand? ";

// The example line that shows how a code is made, such as "Example: 314 = A of Diamonds".
std::string exampleLine(CardCode card) {
    // Built by appends, as g++ 12 wrongly warns of a sum of strings here on i686 (-Wrestrict).
    std::string line = "Example: ";
    line += std::to_string(card);
    line += " = ";
    line += rankNameView(rankOf(card));
    line += " of ";
    line += suitNameView(suitOf(card));
    line += "\n\n";
    return line;
}

void writeExampleCard(std::minstd_rand& generator, std::ostream& out) {
    // The line of every card, made once, in the order of the codes: suit by suit, rank by rank.
    static const auto kLines = [] {
        std::array<std::string, kDeckSize> lines;
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = exampleLine(kAllCards[i]);
        return lines;
    }();
    const auto suit = static_cast<std::size_t>(generator() % kSuits);
    const auto rank = static_cast<std::size_t>(generator() % kRanks);
    writeText(out, kLines[suit * kRanks + rank]);
}

// Reads the seven cards of one hand; returns the last card's word, or the word that ended the
// entry early.
Word readHand(std::istream& in, std::ostream& out, std::array<CardCode, kCardsPerHand>& cards) {
    if (const std::optional<Word> last = readTypedAheadHand(in, out, cards)) return *last;
    Word word{};
    for (int index = 0; index < kCardsPerHand; ++index) {
        word = readCard(in, out, index, std::span(cards.data(), index));
        if (word.kind != WordKind::Number) return word;
        cards[index] = word.number;
    }
    return word;
}

// How the dialogue ends after a read that gave no entry: at once when the output is lost, and
// after one line end that closes the output when the input ended or failed. Nothing for an entry.
std::optional<DialogueEnd> endAfter(const Word& word, std::ostream& out) {
    switch (word.kind) {
        case WordKind::Number:
        case WordKind::Other:
            return std::nullopt;
        case WordKind::WriteFailed:
            return DialogueEnd::WriteFailed;
        case WordKind::End:
        case WordKind::ReadFailed:
            break;
    }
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
        if (const auto end = endAfter(readHand(in, out, cards), out)) return *end;
        // No flush here: the input flushes the output before any read that would wait, so
        // piped hands cost no system call each, and a prompt is on the screen when one is read.
        writeText(out, "\n");
        checkHand(cards, out);
        writeText(out, kQuestion);
        if (!out) return DialogueEnd::WriteFailed;
        const Word answer = readWord(in);
        if (const auto end = endAfter(answer, out)) return *end;
        writeText(out, "\n");
        if (answer.first != 'y' && answer.first != 'Y') {
            out.flush();  // the run's last output, so that its failure is still reported
            return out ? DialogueEnd::Declined : DialogueEnd::WriteFailed;
        }
        if (!out) return DialogueEnd::WriteFailed;
    }
}

}  // namespace holdem
