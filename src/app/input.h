// Reading the user's entries word by word, or several words at once when they are at hand.
#pragma once

#include <cstdint>
#include <istream>
#include <span>

namespace holdem {

// What one read found: the end of the input, a number, any other word, a read that failed, or a
// failed write of the output tied to the input, after which nothing is read.
enum class WordKind { End, Number, Other, ReadFailed, WriteFailed };

struct Word {
    WordKind kind;
    std::int32_t number;  // the value when kind is Number, else 0
    char first;           // the word's first character; '\0' when no word was read
};

// Skips white space (blank, tab, line ends, carriage return, vertical tab, form feed) and consumes
// one word, up to the next white space or the end of the input, in constant memory. A word is a
// Number when it is an optional sign and decimal digits whose value fits a signed 32-bit integer;
// leading zeros are allowed. Before any read that would wait for more input, flushes the stream
// tied to `in`. An exception from the stream buffer, or a stream gone bad, is a ReadFailed (the
// stream's badbit is then set); the end of the input is remembered in its eofbit.
Word readWord(std::istream& in);

// Reads `words.size()` words at once, as readWord would one after another, when that needs no
// read and no flush: the stream is good, its tied output has not failed, and it already holds the
// words, each followed by white space. Then, if `accept` approves the words, consumes them and
// returns true. Otherwise consumes nothing and returns false; `words` is then unspecified.
bool readWordsAtHand(std::istream& in, std::span<Word> words,
                     bool (*accept)(std::span<const Word> words));

}  // namespace holdem
