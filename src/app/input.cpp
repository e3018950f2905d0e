// Reading the user's entries word by word.
#include "input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace holdem {

namespace {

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

// The kind and value of one word, from its characters given in order: a Number when they are an
// optional sign and decimal digits whose value fits a signed 32-bit integer.
class WordValue {
  public:
    explicit WordValue(char first)
        : first_(first), negative_(first == '-'), empty_(first == '-' || first == '+') {
        if (!empty_) add(first);
    }

    void add(char c) {
        empty_ = false;
        const auto digit = static_cast<unsigned char>(c - '0');
        // Past every 32-bit value the magnitude stops growing, so that it cannot overflow; a
        // character that is not a digit puts it there for good, as the word is then no number.
        magnitude_ =
            std::min(digit > 9 ? kPastEveryValue : magnitude_ * 10 + digit, kPastEveryValue);
    }

    Word word() const {
        const std::uint64_t limit = negative_ ? kLargestMagnitude + 1 : kLargestMagnitude;
        if (empty_ || magnitude_ > limit) return {WordKind::Other, 0, first_};
        // The negative of a magnitude up to 2^31, in two's complement.
        const auto bits = static_cast<std::uint32_t>(negative_ ? 0 - magnitude_ : magnitude_);
        return {WordKind::Number, static_cast<std::int32_t>(bits), first_};
    }

  private:
    static constexpr std::uint64_t kLargestMagnitude = std::numeric_limits<std::int32_t>::max();
    static constexpr std::uint64_t kPastEveryValue = kLargestMagnitude + 2;

    char first_;
    bool negative_;
    bool empty_;  // no character after the sign yet
    std::uint64_t magnitude_ = 0;
};

// Brings more characters once all those read are consumed: nothing when it did, otherwise the
// word that ends the reading (End, ReadFailed or WriteFailed). Out of line, as most words are
// read with no call of it.
[[gnu::noinline]] std::optional<Word> refill(FileInput& in, FileOutput& prompts) {
    if (in.ended()) return Word{WordKind::End, 0, '\0'};
    // Without its prompt the user cannot know what is asked: read nothing then.
    if (!prompts.flush()) return Word{WordKind::WriteFailed, 0, '\0'};
    if (in.readMore()) return std::nullopt;
    return Word{in.error() != 0 ? WordKind::ReadFailed : WordKind::End, 0, '\0'};
}

}  // namespace

Word readWord(FileInput& in, FileOutput& prompts) {
    if (in.error() != 0) return {WordKind::ReadFailed, 0, '\0'};
    if (in.ended()) return {WordKind::End, 0, '\0'};
    if (prompts.failed()) return {WordKind::WriteFailed, 0, '\0'};
    std::string_view waiting = in.waiting();
    std::size_t length = 0;
    for (;;) {
        while (length < waiting.size() && isWhiteSpace(waiting[length])) ++length;
        if (length < waiting.size()) break;
        in.consume(length);
        if (const std::optional<Word> stop = refill(in, prompts)) return *stop;
        waiting = in.waiting();
        length = 0;
    }
    WordValue value(waiting[length++]);
    for (;;) {
        while (length < waiting.size() && !isWhiteSpace(waiting[length]))
            value.add(waiting[length++]);
        in.consume(length);
        if (length < waiting.size()) return value.word();
        // The end of the input ends the word too; a failure loses it.
        if (const std::optional<Word> stop = refill(in, prompts)) {
            return stop->kind == WordKind::End ? value.word() : *stop;
        }
        waiting = in.waiting();
        length = 0;
    }
}

}  // namespace holdem
