// Asking for the seven cards of a hand, each until the user enters a card that is valid and new.
#pragma once

#include <span>

#include "file_buffer.h"
#include "holdem/cards/card.h"
#include "input.h"

namespace holdem {

// Asks for card number `index` (0 and 1 the hole cards, 2 to 6 the table cards) and reads words
// until one is a valid card not among `earlier` (the cards 0 to index - 1 of this hand), answering
// every other word with a message and the same prompt. Returns that card as a Number word, or the
// word that ended the entry: End, ReadFailed, or WriteFailed once `out` has failed.
Word readCard(FileInput& in, FileOutput& out, int index, std::span<const CardCode> earlier);

}  // namespace holdem
