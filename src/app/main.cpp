// The holdem program: the dialogue on the console, its example cards seeded from the clock.
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <iostream>

#include "holdem/app/console.h"

int main() {
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    return holdem::runConsole(STDIN_FILENO, STDOUT_FILENO, std::cerr, seed);
}
