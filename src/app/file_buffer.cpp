// A stream buffer over an open file descriptor that keeps the cause of a failed read or write.
#include "holdem/app/file_buffer.h"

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
#include <system_error>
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

void useStandardStreamsAsBytes() {
#if defined(_WIN32)
    _set_invalid_parameter_handler(ignoreInvalidParameter);
    for (int fd = 0; fd <= 2; ++fd) ::_setmode(fd, _O_BINARY);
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

FileBuffer::FileBuffer(int fd, FileCalls calls)
    : fd_(fd), calls_(std::move(calls)), input_(kBlockSize), output_(kBlockSize) {
    setg(input_.data(), input_.data(), input_.data());
    setp(output_.data(), output_.data() + output_.size());
}

FileBuffer::int_type FileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    std::ptrdiff_t count = -1;
    if (error_ == 0) {
        do {
            count = calls_.read(fd_, input_.data(), input_.size());
        } while (count < 0 && errno == EINTR);
        if (count < 0) error_ = errno;
    }
    if (count < 0) throw std::system_error(error_, std::generic_category(), "read");
    setg(input_.data(), input_.data(), input_.data() + count);
    return count == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

FileBuffer::int_type FileBuffer::overflow(int_type c) {
    if (!writeHeld()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FileBuffer::sync() {
    return writeHeld() ? 0 : -1;
}

bool FileBuffer::writeHeld() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const std::ptrdiff_t count =
            calls_.write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (count > 0) {
            next += count;
        } else if (count == 0) {
            error_ = EIO;  // no progress and no cause: retrying could spin for ever
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    setp(output_.data(), output_.data() + output_.size());
    return error_ == 0;
}

}  // namespace holdem
