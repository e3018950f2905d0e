// The holdem program: the dialogue on the console, its example cards seeded from the clock.
#include <cstdint>
#include <ctime>
#include <iostream>

#include "console.h"
#include "file_buffer.h"

int main() {
    holdem::prepareStandardStreams();
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    return holdem::runConsole(holdem::kStandardInput, holdem::kStandardOutput, std::cerr, seed);
}
