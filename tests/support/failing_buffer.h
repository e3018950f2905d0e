// Stream buffers for the tests that fail at a chosen point, as files, pipes and terminals can.
#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

namespace reference {

// How a read fails once the input given has been served.
enum class ReadFailure {
    None,       // the input simply ends
    Throw,      // the buffer throws, as a file buffer does on a read error
    BadStream,  // the buffer marks its stream bad and gives the end, as a stream's own reads do
    EndOnce,    // the end comes once, then more input follows, as at a terminal after Ctrl-D
};

// Serves `text` `chunk` characters per read, one by default, as a terminal gives a line or a pipe
// a block; then fails once as `failure` says, and serves `more`.
class FailingInput : public std::streambuf {
  public:
    FailingInput(std::string text, ReadFailure failure, std::string more = "",
                 std::size_t chunk = 1)
        : text_(std::move(text)), more_(std::move(more)), chunk_(chunk), failure_(failure) {}

    // The stream marked bad under ReadFailure::BadStream.
    void attach(std::istream& stream) { stream_ = &stream; }

    // How many characters have been served, those after an EndOnce included.
    std::size_t served() const { return served_; }

  protected:
    int_type underflow() override {
        if (next_ < text_.size()) {
            const std::size_t count = std::min(chunk_, text_.size() - next_);
            setg(&text_[next_], &text_[next_], &text_[next_] + count);
            next_ += count;
            served_ += count;
            return traits_type::to_int_type(*gptr());
        }
        const ReadFailure failure = failure_;
        if (failure == ReadFailure::None) return traits_type::eof();
        // The failure comes once and `more` follows, so that a reader that reads on after it is
        // served the rest, and caught at it.
        text_ = more_;
        next_ = 0;
        failure_ = ReadFailure::None;
        if (failure == ReadFailure::Throw) throw std::runtime_error("read failed");
        if (failure == ReadFailure::BadStream && stream_ != nullptr) {
            stream_->setstate(std::ios::badbit);
        }
        return traits_type::eof();
    }

  private:
    std::string text_;
    std::string more_;
    std::size_t chunk_;
    std::size_t next_ = 0;
    std::size_t served_ = 0;
    ReadFailure failure_;
    std::istream* stream_ = nullptr;
};

// Takes `capacity` characters into text(), then every write and flush fails.
class FailingOutput : public std::streambuf {
  public:
    explicit FailingOutput(std::size_t capacity) : capacity_(capacity) {}

    const std::string& text() const { return text_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (text_.size() >= capacity_) {
            failed_ = true;
            return traits_type::eof();
        }
        text_ += traits_type::to_char_type(c);
        return c;
    }
    int sync() override { return failed_ ? -1 : 0; }

  private:
    std::string text_;
    std::size_t capacity_;
    bool failed_ = false;
};

}  // namespace reference
