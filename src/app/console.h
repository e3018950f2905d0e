// The program on the console: the dialogue over standard input and output, and its exit status.
#pragma once

#include <cstdint>
#include <ostream>

#include "dialogue.h"

namespace holdem {

// The descriptors of standard input and output, the same on POSIX systems and Windows.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// Turns how the dialogue ended into the exit status: 0 when the user declined or the input ended,
// 1 when reading or writing failed, after one line on `errors` naming the failure and the cause
// given as an errno value (such as "holdem: cannot read standard input: Is a directory").
int exitStatus(DialogueEnd end, int readError, int writeError, std::ostream& errors);

// Runs the dialogue on the file descriptors `input` and `output`, with `seed` for the example
// cards, and returns the exit status; failures are reported on `errors`.
int runConsole(int input, int output, std::ostream& errors, std::uint32_t seed);

}  // namespace holdem
