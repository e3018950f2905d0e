// Files opened as descriptors for the tests, the same way on POSIX systems and on Windows.
#pragma once

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace reference {

// The device that takes every write and gives the end at once.
#if defined(_WIN32)
inline constexpr const char* kNullDevice = "NUL";
#else
inline constexpr const char* kNullDevice = "/dev/null";
#endif

enum class Access { Read, Write };

// Opens `path` as a descriptor in binary mode, only for reading or only for writing (then created
// or emptied); -1 when it cannot be opened.
inline int openDescriptor(const std::string& path, Access access) {
#if defined(_WIN32)
    const int flags = access == Access::Read ? _O_RDONLY : _O_WRONLY | _O_CREAT | _O_TRUNC;
    return ::_open(path.c_str(), flags | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int flags = access == Access::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    return ::open(path.c_str(), flags, 0600);
#endif
}

inline void closeDescriptor(int fd) {
#if defined(_WIN32)
    ::_close(fd);
#else
    ::close(fd);
#endif
}

// A file of the test's own in the temporary folder, removed when it goes out of scope.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& contents = "") {
        // Tests run in parallel processes: a random part keeps their files apart.
        static const unsigned process = std::random_device{}();
        static std::atomic<int> made{0};
        const std::string name =
            "holdem_test_" + std::to_string(process) + "_" + std::to_string(made++);
        path_ = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream(path_, std::ios::binary) << contents;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::string& path() const { return path_; }

    // The file's whole contents, read anew.
    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::string path_;
};

}  // namespace reference
