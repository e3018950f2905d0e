// Reading the user's entries one word at a time.
#include "holdem/app/input.h"

#include <array>
#include <climits>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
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

// The kind and value of one word, from its characters given in order: a Number when they are an
// optional sign and decimal digits whose value fits a signed 32-bit integer.
class WordValue {
  public:
    explicit WordValue(char first) : first_(first), negative_(first == '-') {
        if (first != '-' && first != '+') add(first);
    }

    void add(char c) {
        ++length_;
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9) {
            onlyDigits_ = false;
        } else if (magnitude_ <= kLimit) {
            magnitude_ = magnitude_ * 10 + digit;
        }
    }

    Word word() const {
        const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
        if (!onlyDigits_ || length_ == 0 || value > kLimit - 1 || value < -kLimit) {
            return {WordKind::Other, 0, first_};
        }
        return {WordKind::Number, static_cast<std::int32_t>(value), first_};
    }

  private:
    // The magnitude stops growing once it is past every 32-bit value, so it cannot overflow.
    static constexpr std::int64_t kLimit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

    char first_;
    bool negative_;
    bool onlyDigits_ = true;
    std::size_t length_ = 0;  // of the word after its sign
    std::int64_t magnitude_ = 0;
};

// The next word when it lies in the buffer's get area with the white space that ends it, taken
// there with no call per character; nothing, and nothing consumed, when more must be read to
// know the word.
std::optional<Word> wordInPlace(std::streambuf& buffer) {
    const std::string_view waiting = BufferAreas::waiting(buffer);
    // A get area too long to be consumed in one step is left to the general path.
    if (waiting.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::size_t i = 0;
    while (i < waiting.size() && isWhiteSpace(waiting[i])) ++i;
    if (i == waiting.size()) return std::nullopt;
    WordValue value(waiting[i]);
    for (++i; i < waiting.size(); ++i) {
        if (isWhiteSpace(waiting[i])) {
            BufferAreas::consume(buffer, static_cast<int>(i));
            return value.word();
        }
        value.add(waiting[i]);
    }
    return std::nullopt;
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
    // Typed-ahead or piped input mostly holds the whole word already: nothing needs reading, so
    // nothing needs flushing, unless the output has failed.
    std::streambuf* const buffer = in.rdbuf();
    if (in.good() && buffer != nullptr && (in.tie() == nullptr || !in.tie()->fail())) {
        if (const std::optional<Word> word = wordInPlace(*buffer)) return *word;
    }
    return readWordFromBuffer(in);
}

}  // namespace holdem
