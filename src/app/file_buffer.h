// A stream buffer over an open file descriptor that keeps the cause of a failed read or write.
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <vector>

namespace holdem {

// The two calls a FileBuffer makes on its descriptor. Each moves at most `size` bytes and returns
// how many it moved (0 at the end of the input), or -1 with errno set.
struct FileCalls {
    std::function<std::ptrdiff_t(int fd, char* data, std::size_t size)> read;
    std::function<std::ptrdiff_t(int fd, const char* data, std::size_t size)> write;
};

// The system's own calls: read and write on POSIX systems, _read and _write on Windows.
FileCalls systemFileCalls();

// Makes standard input, output and error carry the dialogue's bytes unchanged, as on POSIX
// systems: on Windows switches them to binary mode ("\n" written as it is, Ctrl-Z an ordinary
// character) and has a call on a closed one fail with EBADF rather than end the program.
// Elsewhere does nothing. For the start of main.
void useStandardStreamsAsBytes();

// Reads or writes the file descriptor `fd` (left open) in blocks through `calls`, retrying
// interrupted calls and continuing short ones. A failed read throws std::system_error; a failed
// write makes the write or flush fail and drops the output still held. Either way error() then
// gives the errno of the failure, 0 before.
class FileBuffer : public std::streambuf {
  public:
    explicit FileBuffer(int fd, FileCalls calls = systemFileCalls());
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    int error() const { return error_; }

  protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool writeHeld();

    int fd_;
    FileCalls calls_;
    int error_ = 0;
    std::vector<char> input_;
    std::vector<char> output_;
};

}  // namespace holdem
