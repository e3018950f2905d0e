// Evaluates one hand with the installed evaluator and prints slots 0 to 6, the category and the
// ranks that describe it, then whether the hand beats a lower pair by strength, with seven, five
// and six cards, the river cards with which AhKh beats QsQd at the turn, and the version of the
// headers.
#include <holdem/equity/equity.h>
#include <holdem/eval/evaluate.h>
#include <holdem/eval/hand.h>
#include <holdem/eval/strength.h>
#include <holdem/version.h>

#include <array>
#include <cstddef>
#include <iostream>

int main() {
    // Hole cards K of hearts and Q of clubs; a pair of fives on the table.
    holdem::Hand hand{0, 0, 0, 0, 0, 0, 0, 113, 212, 305, 405, 107, 203, 409};
    holdem::sortHand(hand);
    holdem::classifyHand(hand, 113, 212);
    for (std::size_t slot = 0; slot <= 6; ++slot) std::cout << hand[slot] << ' ';
    // The same table with a pair of fours in place of the fives; then the hands of five and six
    // cards that the flop and the turn dealt.
    using Five = std::array<holdem::CardCode, 5>;
    using Six = std::array<holdem::CardCode, 6>;
    const bool wins = holdem::handStrength({113, 212, 305, 405, 107, 203, 409}) >
                          holdem::handStrength({113, 212, 304, 404, 107, 203, 409}) &&
                      holdem::handStrength(Five{113, 212, 305, 405, 107}) >
                          holdem::handStrength(Five{113, 212, 304, 404, 107}) &&
                      holdem::handStrength(Six{113, 212, 305, 405, 107, 203}) >
                          holdem::handStrength(Six{113, 212, 304, 404, 107, 203});
    // Board 2h 7h Tc 3s: any of the nine hearts left, or one of the six aces and kings of other
    // suits, gives AhKh the pot; every other river card gives it to the queens.
    holdem::EquityOptions exactly;
    exactly.method = holdem::EquityMethod::Exact;
    const std::array<holdem::CardCode, 4> board = {102, 107, 210, 403};
    const holdem::EquityResult equity = holdem::calculateEquity(
        {holdem::parseRange("AhKh"), holdem::parseRange("QsQd")}, board, {}, exactly);
    std::cout << (wins ? "wins" : "loses") << ' ' << equity.players[0].wins << '/'
              << equity.showdowns << ' ' << HOLDEM_VERSION_STRING << '\n';
    return hand[0] == holdem::OnePair && wins ? 0 : 1;
}
