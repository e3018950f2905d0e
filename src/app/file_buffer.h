// Buffers over open file descriptors, for the console's input and output, that keep the cause of
// a failed read or write.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace holdem {

// The two calls the buffers make on their descriptors. Each moves at most `size` bytes and returns
// how many it moved (0 at the end of the input), or -1 with errno set. A write that moves nothing
// of a text that is not empty is taken as failed with EIO, as retrying it could go on for ever.
struct FileCalls {
    std::function<std::ptrdiff_t(int fd, char* data, std::size_t size)> read;
    std::function<std::ptrdiff_t(int fd, const char* data, std::size_t size)> write;
};

// The system's own calls: read and write on POSIX systems, _read and _write on Windows.
FileCalls systemFileCalls();

// Makes standard input, output and error carry the dialogue's bytes unchanged, as on POSIX
// systems. On Windows switches output and error, and input from a file or pipe, to binary mode
// ("\n" written as it is, Ctrl-Z an ordinary character); input from the console stays in text
// mode, where Ctrl-Z at the start of a line, then Enter, ends it as Ctrl-D does elsewhere. There a
// call on a closed descriptor fails with EBADF rather than ending the program. Elsewhere does
// nothing. For the start of main.
void prepareStandardStreams();

// Reads the file descriptor `fd` (left open) in blocks through `calls`, retrying interrupted
// reads. The characters read wait until they are consumed.
class FileInput {
  public:
    explicit FileInput(int fd, FileCalls calls = systemFileCalls());

    // The characters read and not yet consumed.
    std::string_view waiting() const { return {block_.data() + next_, end_ - next_}; }

    // Consumes the first `count` waiting characters; assumes that there are as many.
    void consume(std::size_t count) { next_ += count; }

    // Reads the next block into waiting(), which must be empty: true when it brought characters.
    // False at the end of the input, which then stays the end without another read (a terminal
    // gives it once and would then wait again), and false when reading fails, now or before.
    bool readMore();

    // True once a read found the end of the input.
    bool ended() const { return ended_; }

    // The errno of the failed read, 0 while none has failed.
    int error() const { return error_; }

  private:
    int fd_;
    FileCalls calls_;
    std::vector<char> block_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

// Writes the file descriptor `fd` (left open) in blocks through `calls`, retrying interrupted
// writes and continuing short ones. Output is held until the block is full or it is flushed. Also a
// stream buffer, so that a std::ostream can write to it the same way.
class FileOutput : public std::streambuf {
  public:
    explicit FileOutput(int fd, FileCalls calls = systemFileCalls());
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Adds `text` to the output held, writing the held output out whenever the block is full.
    // Once a write has failed, drops the output held and writes nothing more. Inline where the
    // text fits, as the dialogue's texts mostly do.
    void write(std::string_view text) {
        if (text.size() <= static_cast<std::size_t>(epptr() - pptr())) {
            // An empty text may come with no characters at all to copy from.
            if (!text.empty()) std::memcpy(pptr(), text.data(), text.size());
            pbump(static_cast<int>(text.size()));
        } else {
            writeOver(text);
        }
    }

    // Writes out the output held: false when writing failed, now or before.
    bool flush();

    // True once a write has failed.
    bool failed() const { return error_ != 0; }

    // The errno of the failed write, 0 while none has failed.
    int error() const { return error_; }

  protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // write() for a text that does not fit the room left in the block.
    void writeOver(std::string_view text);

    // Writes the held output out and empties the block.
    void writeHeld();

    int fd_;
    FileCalls calls_;
    int error_ = 0;
    std::vector<char> block_;
};

}  // namespace holdem
