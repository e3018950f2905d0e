// Descriptors for the tests, as FileCalls: input served in pieces that fails at a chosen point, as
// files, pipes and terminals can, and output that is kept and fills up at a chosen size.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

#include "app/file_buffer.h"

namespace reference {

// How a read fails once the input given has been served.
enum class ReadFailure {
    None,     // the input simply ends
    Error,    // the read fails with EIO, as on a disk error or a terminal that went away
    EndOnce,  // the end comes once, then more input follows, as at a terminal after Ctrl-D
};

// Serves `text` `chunk` characters per read, one by default, as a terminal gives a line or a pipe
// a block, then fails once as `failure` says, then serves `more`. Each read is first interrupted
// `interruptions` times with EINTR.
class ScriptedInput {
  public:
    explicit ScriptedInput(std::string text, ReadFailure failure = ReadFailure::None,
                           std::string more = "", std::size_t chunk = 1, int interruptions = 0)
        : text_(std::move(text)),
          more_(std::move(more)),
          chunk_(chunk),
          failure_(failure),
          interruptions_(interruptions) {}
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Calls that read from this input; writing fails with EBADF.
    holdem::FileCalls calls() {
        return {[this](int, char* data, std::size_t size) { return read(data, size); },
                [](int, const char*, std::size_t) -> std::ptrdiff_t {
                    errno = EBADF;
                    return -1;
                }};
    }

    // How many characters have been served, those after an EndOnce included.
    std::size_t served() const { return served_; }

    // How many reads were made, interrupted ones included.
    int reads() const { return reads_; }

  private:
    std::ptrdiff_t read(char* data, std::size_t size) {
        ++reads_;
        if (interrupted_ < interruptions_) {
            ++interrupted_;
            errno = EINTR;
            return -1;
        }
        interrupted_ = 0;
        if (next_ < text_.size()) {
            const std::size_t count = std::min({chunk_, size, text_.size() - next_});
            std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(next_), count, data);
            next_ += count;
            served_ += count;
            return static_cast<std::ptrdiff_t>(count);
        }
        const ReadFailure failure = failure_;
        // The failure comes once and `more` follows, so that a reader that reads on after it is
        // served the rest, and caught at it.
        text_ = more_;
        next_ = 0;
        failure_ = ReadFailure::None;
        if (failure == ReadFailure::Error) {
            errno = EIO;
            return -1;
        }
        return 0;
    }

    std::string text_;
    std::string more_;
    std::size_t chunk_;
    std::size_t next_ = 0;
    std::size_t served_ = 0;
    ReadFailure failure_;
    int interruptions_;
    int interrupted_ = 0;
    int reads_ = 0;
};

// Keeps what is written, up to `capacity` characters; a write beyond fails with ENOSPC, as on a
// full disk, after taking what still fits.
class CapturedOutput {
  public:
    explicit CapturedOutput(std::size_t capacity = std::string::npos) : capacity_(capacity) {}
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Calls that write to this output; reading fails with EBADF.
    holdem::FileCalls calls() {
        return {[](int, char*, std::size_t) -> std::ptrdiff_t {
                    errno = EBADF;
                    return -1;
                },
                [this](int, const char* data, std::size_t size) { return write(data, size); }};
    }

    const std::string& text() const { return text_; }

    // How many writes were made, failed ones included.
    int writes() const { return writes_; }

  private:
    std::ptrdiff_t write(const char* data, std::size_t size) {
        ++writes_;
        const std::size_t count = std::min(size, capacity_ - text_.size());
        if (count == 0) {
            errno = ENOSPC;
            return -1;
        }
        text_.append(data, count);
        return static_cast<std::ptrdiff_t>(count);
    }

    std::string text_;
    std::size_t capacity_;
    int writes_ = 0;
};

}  // namespace reference
