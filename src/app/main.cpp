// The holdem program: the dialogue on the console, its example cards seeded from the clock.
#include <ctime>
#include <iostream>

#include "app/dialogue.h"

int main() {
    // The dialogue reads and writes through the streams alone, so they need not keep in step
    // with C's standard files; unsynchronised, long input is read a block at a time.
    std::ios::sync_with_stdio(false);
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    return holdem::runDialogue(std::cin, std::cout, seed);
}
