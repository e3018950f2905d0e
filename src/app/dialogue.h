// The whole console dialogue: example card, seven cards, listing, sentence, and another hand.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace holdem {

// Runs hands on `in` and `out` until the user answers the replay question with anything but a
// word starting with y or Y, or the input ends; `seed` starts the example cards' generator.
// Returns the exit status, 0.
int runDialogue(std::istream& in, std::ostream& out, std::uint32_t seed);

}  // namespace holdem
