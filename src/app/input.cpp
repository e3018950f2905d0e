// Reading the user's entries one word at a time.
#include "app/input.h"

#include <limits>
#include <ostream>
#include <streambuf>

namespace holdem {

namespace {

using Traits = std::char_traits<char>;

bool isWhiteSpace(Traits::int_type c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

Word readWord(std::istream& in) {
    constexpr Word end{WordKind::End, 0, '\0'};
    // Reading the buffer directly skips the stream's own flush of its tied output; do it here, so
    // that a prompt is visible before the read waits.
    if (in.tie() != nullptr) in.tie()->flush();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good()) return end;

    Traits::int_type c = buffer->sgetc();
    while (c != Traits::eof() && isWhiteSpace(c)) c = buffer->snextc();
    if (c == Traits::eof()) {
        in.setstate(std::ios::eofbit);
        return end;
    }

    Word word{WordKind::Number, 0, Traits::to_char_type(c)};
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = buffer->snextc();
    // The magnitude stops growing once it is past every 32-bit value, so it cannot overflow.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool digits = false;
    for (; c != Traits::eof() && !isWhiteSpace(c); c = buffer->snextc()) {
        if (c < '0' || c > '9') {
            word.kind = WordKind::Other;
        } else if (magnitude <= limit) {
            magnitude = magnitude * 10 + (c - '0');
            digits = true;
        }
    }
    if (c == Traits::eof()) in.setstate(std::ios::eofbit);

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (word.kind == WordKind::Other || !digits || value > limit - 1 || value < -limit) {
        return {WordKind::Other, 0, word.first};
    }
    word.number = static_cast<std::int32_t>(value);
    return word;
}

}  // namespace holdem
