// Reading the user's entries one word at a time.
#pragma once

#include <cstdint>
#include <istream>

namespace holdem {

// What one read found: the end of the input, a number, or any other word.
enum class WordKind { End, Number, Other };

struct Word {
    WordKind kind;
    std::int32_t number;  // the value when kind is Number, else 0
    char first;           // the word's first character, '\0' at the end of the input
};

// Flushes the stream tied to `in`, skips white space (blank, tab, line ends, carriage return,
// vertical tab, form feed) and consumes one word, up to the next white space or the end of the
// input, in constant memory. A word is a Number when it is an optional sign and decimal digits
// whose value fits a signed 32-bit integer; leading zeros are allowed.
Word readWord(std::istream& in);

}  // namespace holdem
