// A stream buffer over an open file descriptor that keeps the cause of a failed read or write.
#include "holdem/app/file_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace holdem {

namespace {

// As large as a pipe holds, so that piped input and output move in few system calls.
constexpr std::size_t kBlockSize = 65536;

}  // namespace

FileBuffer::FileBuffer(int fd) : fd_(fd), input_(kBlockSize), output_(kBlockSize) {
    setg(input_.data(), input_.data(), input_.data());
    setp(output_.data(), output_.data() + output_.size());
}

FileBuffer::int_type FileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t count = -1;
    if (error_ == 0) {
        do {
            count = ::read(fd_, input_.data(), input_.size());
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
        const ssize_t count = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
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
