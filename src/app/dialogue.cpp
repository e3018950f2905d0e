// The whole console dialogue: example card, seven cards, listing, sentence, and another hand.
#include "dialogue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "card_entry.h"
#include "holdem/cards/card.h"
#include "holdem/eval/description.h"
#include "holdem/eval/evaluate.h"
#include "input.h"

namespace holdem {

namespace {

constexpr std::string_view kQuestion = "\n\nDo you want to check another poker hand? ";

// Writes the example line that shows how a code is made, such as "Example: 314 = A of Diamonds",
// for a card drawn from `generator`: its suit, then its rank.
void writeExampleCard(std::minstd_rand& generator, FileOutput& out) {
    const Suit suit = kHearts + static_cast<Suit>(generator() % kSuits);
    const Rank rank = kTwo + static_cast<Rank>(generator() % kRanks);
    out.write("Example: ");
    const CardCode example = makeCard(suit, rank);
    out.write(std::to_string(example));
    out.write(" = ");
    out.write(cardName(example));
    out.write("\n\n");
}

// Reads the seven cards of one hand; returns the last card's word, or the word that ended the
// entry early.
Word readHand(FileInput& in, FileOutput& out, std::array<CardCode, kCardsPerHand>& cards) {
    Word word{};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        word = readCard(in, out, static_cast<int>(index), std::span(cards.data(), index));
        if (word.kind != WordKind::Number) return word;
        cards[index] = word.number;
    }
    return word;
}

// How the dialogue ends after a read that gave no entry: at once when the output is lost, and
// after one line end that closes the output when the input ended or failed. Nothing for an entry.
std::optional<DialogueEnd> endAfter(const Word& word, FileOutput& out) {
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
    out.write("\n");
    const bool written = out.flush();
    if (word.kind == WordKind::ReadFailed) return DialogueEnd::ReadFailed;
    return written ? DialogueEnd::InputEnded : DialogueEnd::WriteFailed;
}

// Lists and names the hand of these seven cards, the hole cards first.
void checkHand(std::array<CardCode, kCardsPerHand> cards, FileOutput& out, std::ostream& listing,
               std::string& sentence) {
    orderHoleCardsByRank(cards);
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin() + kFirstCardSlot);
    evaluateHand(hand, cards[0], cards[1], listing);
    describeHand(hand, cards[0], cards[1], sentence);
    out.write(sentence);
}

}  // namespace

DialogueEnd runDialogue(FileInput& in, FileOutput& out, std::uint32_t seed) {
    std::minstd_rand generator(seed);
    // The evaluator writes its listing to a stream; this one writes into `out` like the rest.
    std::ostream listing(&out);
    std::string sentence;
    for (;;) {
        writeExampleCard(generator, out);
        std::array<CardCode, kCardsPerHand> cards{};
        if (const auto end = endAfter(readHand(in, out, cards), out)) return *end;
        // No flush here: the input writes the output out before any read, so piped hands cost no
        // system call each, and a prompt is on the screen when one is read.
        out.write("\n");
        checkHand(cards, out, listing, sentence);
        out.write(kQuestion);
        const Word answer = readWord(in, out);
        if (const auto end = endAfter(answer, out)) return *end;
        out.write("\n");
        if (answer.first != 'y' && answer.first != 'Y') {
            // The run's last output, so that its failure is still reported.
            return out.flush() ? DialogueEnd::Declined : DialogueEnd::WriteFailed;
        }
        if (out.failed()) return DialogueEnd::WriteFailed;
    }
}

}  // namespace holdem
