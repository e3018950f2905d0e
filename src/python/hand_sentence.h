// A hand of two hole cards and five table cards, classified and named as the program does it.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "holdem/eval/hand.h"

namespace holdem::python {

// The hand classified: slot 0 the category, slots 1 to 6 its describing values by kSlotLayout,
// with the hole cards in the order in which the sentence reads them.
struct ClassifiedHand {
    Hand hand{};
    CardCode card1 = 0;
    CardCode card2 = 0;
};

// Classifies two hole cards and five table cards, each as cardsOf reads them. Raises TypeError
// and ValueError as cardsOf does, and ValueError for a table card that is a hole card again.
ClassifiedHand classifiedHandOf(const pybind11::handle& hole, const pybind11::handle& board);

// The program's sentence for the hand, without a line end.
std::string sentenceOf(const ClassifiedHand& hand);

}  // namespace holdem::python
