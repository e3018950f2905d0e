// Evaluates one hand with the installed evaluator and prints slots 0 to 6: the category and the
// ranks that describe it.
#include <holdem/eval/evaluate.h>
#include <holdem/eval/hand.h>

#include <cstddef>
#include <iostream>

int main() {
    // Hole cards K of hearts and Q of clubs; a pair of fives on the table.
    holdem::Hand hand{0, 0, 0, 0, 0, 0, 0, 113, 212, 305, 405, 107, 203, 409};
    holdem::sortHand(hand);
    holdem::classifyHand(hand, 113, 212);
    for (std::size_t slot = 0; slot <= 6; ++slot)
        std::cout << hand[slot] << (slot < 6 ? ' ' : '\n');
    return hand[0] == holdem::OnePair ? 0 : 1;
}
