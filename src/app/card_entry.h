// Asking for the seven cards of a hand, each until the user enters a card that is valid and new.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>

#include "holdem/app/input.h"
#include "holdem/cards/card.h"

namespace holdem {

inline constexpr int kCardsPerHand = 7;

// Asks for card number `index` (0 and 1 the hole cards, 2 to 6 the table cards) and reads words
// until one is a valid card not among `earlier` (the cards 0 to index - 1 of this hand), answering
// every other word with a message and the same prompt. Returns that card as a Number word, or the
// word that ended the entry: End, ReadFailed, or WriteFailed once `out` has failed.
Word readCard(std::istream& in, std::ostream& out, int index, std::span<const CardCode> earlier);

// Takes the seven cards of a hand at once when the input already holds seven words, each
// followed by white space, that are valid and different cards: writes the seven prompts, exactly
// as readCard would card by card with no read in between, fills `cards` and returns the last
// card's word, or a WriteFailed word once `out` has failed. Otherwise reads and writes nothing and
// returns nothing.
std::optional<Word> readTypedAheadHand(std::istream& in, std::ostream& out,
                                       std::array<CardCode, kCardsPerHand>& cards);

}  // namespace holdem
