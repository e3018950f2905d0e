// Reading the user's entries one word at a time.
#include "holdem/app/input.h"

#include <limits>
#include <ostream>
#include <streambuf>

namespace holdem {

namespace {

using Traits = std::char_traits<char>;

bool isWhiteSpace(Traits::int_type c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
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
    while (c != Traits::eof() && isWhiteSpace(c)) c = reader.next();
    atEnd = c == Traits::eof();
    if (atEnd) return {WordKind::End, 0, '\0'};

    const char first = Traits::to_char_type(c);
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = reader.next();
    // The magnitude stops growing once it is past every 32-bit value, so it cannot overflow.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool digits = false;
    bool onlyDigits = true;
    for (; c != Traits::eof() && !isWhiteSpace(c); c = reader.next()) {
        if (c < '0' || c > '9') {
            onlyDigits = false;
        } else if (magnitude <= limit) {
            magnitude = magnitude * 10 + (c - '0');
            digits = true;
        }
    }
    atEnd = c == Traits::eof();
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!onlyDigits || !digits || value > limit - 1 || value < -limit) {
        return {WordKind::Other, 0, first};
    }
    return {WordKind::Number, static_cast<std::int32_t>(value), first};
}

}  // namespace

Word readWord(std::istream& in) {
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

}  // namespace holdem
