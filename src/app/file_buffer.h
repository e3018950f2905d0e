// A stream buffer over an open file descriptor that keeps the cause of a failed read or write.
#pragma once

#include <streambuf>
#include <vector>

namespace holdem {

// Reads or writes the file descriptor `fd` (left open) in blocks, retrying interrupted calls. A
// failed read throws std::system_error; a failed write makes the write or flush fail and drops
// the output still held. Either way error() then gives the errno of the failure, 0 before.
class FileBuffer : public std::streambuf {
  public:
    explicit FileBuffer(int fd);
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
    int error_ = 0;
    std::vector<char> input_;
    std::vector<char> output_;
};

}  // namespace holdem
