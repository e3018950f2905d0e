// The whole console dialogue: example card, seven cards, listing, sentence, and another hand.
#pragma once

#include <cstdint>

#include "file_buffer.h"

namespace holdem {

// How a run of the dialogue ended.
enum class DialogueEnd {
    Declined,     // the user answered the replay question with anything but y or Y
    InputEnded,   // the input ended before the user declined
    ReadFailed,   // reading the input failed
    WriteFailed,  // writing the output failed
};

// Runs hands on `in` and `out` until the user declines another hand, the input ends or fails
// (then one line end closes the output), or the output fails (then nothing more is read or
// written); `seed` starts the example cards' generator. The output is written out before each
// read and at the end. Returns how the run ended.
DialogueEnd runDialogue(FileInput& in, FileOutput& out, std::uint32_t seed);

}  // namespace holdem
