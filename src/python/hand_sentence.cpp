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
    const std::vector<CardCode> holeAndBoard = holeAndBoardOf(hole, board, 5, 5);
    std::array<CardCode, kCardsPerHand> cards{};
    std::copy(holeAndBoard.begin(), holeAndBoard.end(), cards.begin());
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
