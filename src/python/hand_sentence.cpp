// A hand classified and named as the program does it, by the program's own library.
#include "hand_sentence.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codes.h"
#include "holdem/cards/card_text.h"
#include "holdem/eval/description.h"
#include "holdem/eval/evaluate.h"

namespace py = pybind11;

namespace holdem::python {

ClassifiedHand classifiedHandOf(const py::handle& hole, const py::handle& board) {
    const std::vector<CardCode> holeCards = cardsOf(hole, "hole", 2, 2);
    const std::vector<CardCode> tableCards = cardsOf(board, "board", 5, 5);
    std::array<CardCode, kCardsPerHand> cards{};
    std::copy(holeCards.begin(), holeCards.end(), cards.begin());
    std::copy(tableCards.begin(), tableCards.end(), cards.begin() + 2);
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        const auto repeated = std::find(holeCards.begin(), holeCards.end(), tableCards[i]);
        if (repeated != holeCards.end()) {
            throw py::value_error("board, card " + std::to_string(i + 1) + ": " +
                                  textOfCard(tableCards[i]) + " (" + std::to_string(tableCards[i]) +
                                  ") is hole card " +
                                  std::to_string(repeated - holeCards.begin() + 1) + " again");
        }
    }
    orderHoleCardsByRank(cards);
    ClassifiedHand classified;
    std::copy(cards.begin(), cards.end(), classified.hand.begin() + kFirstCardSlot);
    classified.card1 = cards[0];
    classified.card2 = cards[1];
    sortHand(classified.hand);
    classifyHand(classified.hand, classified.card1, classified.card2);
    return classified;
}

std::string sentenceOf(const ClassifiedHand& hand) {
    std::string sentence;
    describeHand(hand.hand, hand.card1, hand.card2, sentence);
    return sentence;
}

}  // namespace holdem::python
