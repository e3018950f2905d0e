// Buffers over open file descriptors that keep the cause of a failed read or write.
#include "file_buffer.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace holdem {

namespace {

// As large as a pipe holds, so that piped input and output move in few system calls.
constexpr std::size_t kBlockSize = 65536;

#if defined(_WIN32)
// The C runtime's default ends the program at once on a call with a closed descriptor; with
// this one the call fails with EBADF instead, as on POSIX systems.
void ignoreInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, uintptr_t) {}
#endif

}  // namespace

void prepareStandardStreams() {
#if defined(_WIN32)
    _set_invalid_parameter_handler(ignoreInvalidParameter);
    // A console user ends the input with Ctrl-Z, which only the text mode's read takes as an end.
    if (::_isatty(0) == 0) ::_setmode(0, _O_BINARY);
    ::_setmode(1, _O_BINARY);
    ::_setmode(2, _O_BINARY);
#endif
}

FileCalls systemFileCalls() {
#if defined(_WIN32)
    // The C runtime counts in unsigned int; a block is far below its limit.
    return {
        [](int fd, char* data, std::size_t size) -> std::ptrdiff_t {
            return ::_read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
        },
        [](int fd, const char* data, std::size_t size) -> std::ptrdiff_t {
            return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
        }};
#else
    return {[](int fd, char* data, std::size_t size) -> std::ptrdiff_t {
                return ::read(fd, data, size);
            },
            [](int fd, const char* data, std::size_t size) -> std::ptrdiff_t {
                return ::write(fd, data, size);
            }};
#endif
}

FileInput::FileInput(int fd, FileCalls calls)
    : fd_(fd), calls_(std::move(calls)), block_(kBlockSize) {}

bool FileInput::readMore() {
    if (ended_ || error_ != 0) return false;
    std::ptrdiff_t count = 0;
    do {
        count = calls_.read(fd_, block_.data(), block_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        error_ = errno;
        return false;
    }
    next_ = 0;
    end_ = static_cast<std::size_t>(count);
    ended_ = count == 0;
    return !ended_;
}

FileOutput::FileOutput(int fd, FileCalls calls)
    : fd_(fd), calls_(std::move(calls)), block_(kBlockSize) {
    setp(block_.data(), block_.data() + block_.size());
}

void FileOutput::writeOver(std::string_view text) {
    do {
        const auto room = static_cast<std::size_t>(epptr() - pptr());
        std::memcpy(pptr(), text.data(), room);
        pbump(static_cast<int>(room));
        text.remove_prefix(room);
        writeHeld();
        if (error_ != 0) return;
    } while (text.size() > static_cast<std::size_t>(epptr() - pptr()));
    write(text);
}

bool FileOutput::flush() {
    writeHeld();
    return error_ == 0;
}

std::streamsize FileOutput::xsputn(const char* data, std::streamsize size) {
    write({data, static_cast<std::size_t>(size)});
    return error_ == 0 ? size : 0;
}

FileOutput::int_type FileOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return flush() ? traits_type::not_eof(c) : c;
    const char character = traits_type::to_char_type(c);
    write({&character, 1});
    return error_ == 0 ? c : traits_type::eof();
}

int FileOutput::sync() {
    return flush() ? 0 : -1;
}

void FileOutput::writeHeld() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const std::ptrdiff_t count =
            calls_.write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (count > 0) {
            next += count;
        } else if (count == 0) {
            error_ = EIO;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    setp(block_.data(), block_.data() + block_.size());
}

}  // namespace holdem
