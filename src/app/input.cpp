// Reading the user's entries word by word, or several words at once when they are at hand.
#include "holdem/app/input.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <streambuf>
#include <string_view>

#include "holdem/app/buffer_areas.h"

namespace holdem {

namespace {

using Traits = std::char_traits<char>;

// Which bytes are white space, looked up rather than compared six times, as every character read
// is tested.
constexpr auto kWhiteSpace = [] {
    std::array<bool, 256> white{};
    for (const char c : {' ', '\t', '\n', '\r', '\v', '\f'})
        white[static_cast<unsigned char>(c)] = true;
    return white;
}();

bool isWhiteSpace(char c) {
    return kWhiteSpace[static_cast<unsigned char>(c)];
}

// False for the end of the input.
bool isWhiteSpace(Traits::int_type c) {
    return c != Traits::eof() && isWhiteSpace(Traits::to_char_type(c));
}

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// The kind and value of one word, from its characters given in order: a Number when they are an
// optional sign and decimal digits whose value fits a signed 32-bit integer.
class WordValue {
  public:
    explicit WordValue(char first) : first_(first), negative_(first == '-') {
        if (first != '-' && first != '+') add(first);
    }

    void add(char c) {
        empty_ = false;
        const auto digit = static_cast<unsigned char>(c - '0');
        // Past every 32-bit value the magnitude stops growing, so that it cannot overflow; a
        // character that is not a digit puts it there for good, as the word is then no number.
        magnitude_ =
            digit > 9 ? kPastEveryValue : std::min(magnitude_ * 10 + digit, kPastEveryValue);
    }

    Word word() const {
        const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
        if (empty_ || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return {WordKind::Other, 0, first_};
        }
        return {WordKind::Number, static_cast<std::int32_t>(value), first_};
    }

  private:
    static constexpr std::int64_t kPastEveryValue =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;

    char first_;
    bool negative_;
    bool empty_ = true;  // no character after the sign yet
    std::int64_t magnitude_ = 0;
};

// The characters that the input already holds, when it may be read without a call: the stream is
// good and its tied output has not failed (else nothing more may be read). Nothing otherwise, and
// nothing for more characters than can be consumed in one step.
std::optional<std::string_view> charactersAtHand(std::istream& in) {
    std::streambuf* const buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr || (in.tie() != nullptr && in.tie()->fail())) {
        return std::nullopt;
    }
    const std::string_view waiting = BufferAreas::waiting(*buffer);
    if (waiting.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    return waiting;
}

// Takes the first word of the characters from `next` to `end` into `word`, when they also hold
// the white space that ends it, so that more input could not make the word longer. Returns where
// the word ends, or nullptr when the characters do not hold all of it. Inline, as the compilers
// would otherwise call it for every word of a typed-ahead hand.
inline const char* takeWord(const char* next, const char* end, Word& word) {
    while (next != end && isWhiteSpace(*next)) ++next;
    // Three digits then white space, as every card's code is typed, are a number whatever the
    // digits: their value is taken at once.
    if (end - next > 3 && isDigit(next[0]) && isDigit(next[1]) && isDigit(next[2]) &&
        isWhiteSpace(next[3])) {
        const int value = (next[0] - '0') * 100 + (next[1] - '0') * 10 + (next[2] - '0');
        word = {WordKind::Number, value, next[0]};
        return next + 3;
    }
    if (next == end) return nullptr;
    WordValue value(*next);
    for (++next; next != end; ++next) {
        if (isWhiteSpace(*next)) {
            word = value.word();
            return next;
        }
        value.add(*next);
    }
    return nullptr;
}

// The characters of the input, read straight from the stream's buffer. The stream tied to the
// input is flushed only when the buffer has no character left, just before a read that may wait:
// piped input that is already there is taken without a write per word, and a prompt is on the
// screen before the program waits for the user.
class Reader {
  public:
    explicit Reader(std::istream& in) : tie_(in.tie()), buffer_(in.rdbuf()) {}

    // False when flushing the tied stream failed, so that nothing more may be read.
    bool outputIsWritten() const { return tie_ == nullptr || !tie_->fail(); }

    // The current character, which stays current, or eof. Throws what the buffer throws.
    Traits::int_type current() {
        if (buffer_->in_avail() <= 0 && !flushTie()) return Traits::eof();
        return buffer_->sgetc();
    }

    // Consumes the current character and returns the next one, or eof.
    Traits::int_type next() {
        // With one character left, taking it leaves nothing: the next one may have to be waited
        // for.
        if (buffer_->in_avail() <= 1) {
            buffer_->sbumpc();
            return current();
        }
        return buffer_->snextc();
    }

  private:
    bool flushTie() {
        if (tie_ != nullptr) tie_->flush();
        return outputIsWritten();
    }

    std::ostream* tie_;
    std::streambuf* buffer_;
};

// Reads one word from the reader and tells whether the end of the input came right after it;
// the stream state is the caller's.
Word scanWord(Reader& reader, bool& atEnd) {
    Traits::int_type c = reader.current();
    while (isWhiteSpace(c)) c = reader.next();
    atEnd = c == Traits::eof();
    if (atEnd) return {WordKind::End, 0, '\0'};

    WordValue value(Traits::to_char_type(c));
    for (c = reader.next(); c != Traits::eof() && !isWhiteSpace(c); c = reader.next()) {
        value.add(Traits::to_char_type(c));
    }
    atEnd = c == Traits::eof();
    return value.word();
}

// The general path: every state of the stream, and every read the word needs. Kept out of
// readWord, so that its fast path needs no registers saved.
[[gnu::noinline]] Word readWordFromBuffer(std::istream& in) {
    if (in.bad() || in.rdbuf() == nullptr) {
        in.setstate(std::ios::badbit);
        return {WordKind::ReadFailed, 0, '\0'};
    }
    // The end stays the end: a terminal delivers it once and would then wait again.
    if (in.eof()) return {WordKind::End, 0, '\0'};
    Reader reader(in);
    if (!reader.outputIsWritten()) return {WordKind::WriteFailed, 0, '\0'};
    Word word{};
    bool atEnd = false;
    try {
        word = scanWord(reader, atEnd);
    } catch (...) {
        // A buffer reports a failed read by throwing, as a file buffer does.
        in.setstate(std::ios::badbit);
        return {WordKind::ReadFailed, 0, '\0'};
    }
    // A failed flush cuts the scan short, so whatever it found is not the user's word.
    if (!reader.outputIsWritten()) return {WordKind::WriteFailed, 0, '\0'};
    // A buffer may also report a failed read by marking its stream bad and giving the end.
    if (in.bad()) return {WordKind::ReadFailed, 0, '\0'};
    if (atEnd) in.setstate(std::ios::eofbit);
    return word;
}

}  // namespace

Word readWord(std::istream& in) {
    // Typed-ahead or piped input mostly holds the whole word, and the white space after it,
    // already: nothing needs reading, so nothing needs flushing. The word is then taken in place,
    // with no call per character.
    if (const std::optional<std::string_view> waiting = charactersAtHand(in)) {
        Word word{};
        if (const char* const stop =
                takeWord(waiting->data(), waiting->data() + waiting->size(), word)) {
            BufferAreas::consume(*in.rdbuf(), static_cast<int>(stop - waiting->data()));
            return word;
        }
    }
    return readWordFromBuffer(in);
}

bool readWordsAtHand(std::istream& in, std::span<Word> words,
                     bool (*accept)(std::span<const Word> words)) {
    const std::optional<std::string_view> waiting = charactersAtHand(in);
    if (!waiting) return false;
    const char* next = waiting->data();
    const char* const end = next + waiting->size();
    for (Word& word : words) {
        next = takeWord(next, end, word);
        if (next == nullptr) return false;
    }
    if (!accept(words)) return false;
    BufferAreas::consume(*in.rdbuf(), static_cast<int>(next - waiting->data()));
    return true;
}

}  // namespace holdem
