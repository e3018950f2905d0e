// The holdem program: the dialogue on the console, its example cards seeded from the clock.
#include <ctime>
#include <iostream>

#include "app/dialogue.h"

int main() {
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    return holdem::runDialogue(std::cin, std::cout, seed);
}
