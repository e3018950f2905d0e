// Reading the user's entries word by word.
#pragma once

#include <cstdint>

#include "file_buffer.h"

namespace holdem {

// What one read found: the end of the input, a number, any other word, a read that failed, or a
// failed write of the prompts, after which nothing is read.
enum class WordKind { End, Number, Other, ReadFailed, WriteFailed };

struct Word {
    WordKind kind;
    std::int32_t number;  // the value when kind is Number, else 0
    char first;           // the word's first character; '\0' when no word was read
};

// Skips white space (blank, tab, line ends, carriage return, vertical tab, form feed) and consumes
// one word from `in`, up to the next white space or the end of the input, in constant memory. A
// word is a Number when it is an optional sign and decimal digits whose value fits a signed
// 32-bit integer; leading zeros are allowed. The characters already read are taken where they
// are; just before each read, which may wait for the user, the output held by `prompts` is
// written out, so that the prompt is on the screen. Once reading has failed, gives ReadFailed and
// writes nothing; once `prompts` has failed, gives WriteFailed and reads nothing; once the input
// has ended, gives End again.
Word readWord(FileInput& in, FileOutput& prompts);

}  // namespace holdem
