// The one-line listing of the seven cards of a hand.
#pragma once

#include <ostream>

#include "holdem/eval/hand.h"

namespace holdem {

// Writes each card of slots 7 to 13 as rank name, a blank, suit name and two blanks, then two
// line ends. Assumes the slots hold card codes.
void writeListing(const Hand& hand, std::ostream& out);

}  // namespace holdem
