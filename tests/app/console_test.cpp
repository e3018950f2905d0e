// Tests of the program's exit status and its one line on standard error.
#include "holdem/app/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>

namespace holdem {
namespace {

TEST(ExitStatusTest, FailuresGetStatusOneAndOneLine) {
    const struct {
        const char* name;
        DialogueEnd end;
        int readError;
        int writeError;
        int status;
        const char* message;
    } cases[] = {
        {"declined", DialogueEnd::Declined, 0, 0, 0, ""},
        {"input ended", DialogueEnd::InputEnded, 0, 0, 0, ""},
        {"closed input", DialogueEnd::ReadFailed, EBADF, 0, 1,
         "holdem: cannot read standard input: Bad file descriptor\n"},
        {"directory as input", DialogueEnd::ReadFailed, EISDIR, 0, 1,
         "holdem: cannot read standard input: Is a directory\n"},
        {"full disk", DialogueEnd::WriteFailed, 0, ENOSPC, 1,
         "holdem: cannot write standard output: No space left on device\n"},
        {"both failed, the write first", DialogueEnd::WriteFailed, EIO, EBADF, 1,
         "holdem: cannot write standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(exitStatus(c.end, c.readError, c.writeError, errors), c.status) << c.name;
        EXPECT_EQ(errors.str(), c.message) << c.name;
    }
}

// A file of the test's own, removed when the test ends.
struct TemporaryFile {
    std::string path = testing::TempDir() + "holdem_console_test_XXXXXX";
    int fd = mkstemp(path.data());
    ~TemporaryFile() {
        close(fd);
        unlink(path.c_str());
    }
};

TEST(RunConsoleTest, DialogueOverFileDescriptors) {
    TemporaryFile input;
    TemporaryFile output;
    const std::string hand = "214 309 105 207 411 303 112 n\n";
    ASSERT_EQ(write(input.fd, hand.data(), hand.size()), static_cast<ssize_t>(hand.size()));
    ASSERT_EQ(lseek(input.fd, 0, SEEK_SET), 0);
    std::ostringstream errors;
    EXPECT_EQ(runConsole(input.fd, output.fd, errors, 1), 0);
    EXPECT_EQ(errors.str(), "");
    std::string written(4096, '\0');
    written.resize(static_cast<std::size_t>(pread(output.fd, written.data(), written.size(), 0)));
    EXPECT_TRUE(
        written.ends_with("A high; 9 kicker\n\nDo you want to check another poker hand? \n"))
        << written;
}

TEST(RunConsoleTest, UnreadableInputAndUnwritableOutput) {
    const int full = open("/dev/full", O_WRONLY);
    const int empty = open("/dev/null", O_RDONLY);
    const int sink = open("/dev/null", O_WRONLY);
    ASSERT_GE(full, 0);
    ASSERT_GE(empty, 0);
    ASSERT_GE(sink, 0);
    const struct {
        const char* name;
        int input;
        int output;
        const char* message;
    } cases[] = {
        {"input open only for writing", sink, sink,
         "holdem: cannot read standard input: Bad file descriptor\n"},
        {"output full", empty, full, "holdem: cannot write standard output: No space left"},
        {"output open only for reading", empty, empty,
         "holdem: cannot write standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(runConsole(c.input, c.output, errors, 1), 1) << c.name;
        EXPECT_TRUE(errors.str().starts_with(c.message)) << c.name << ": " << errors.str();
        EXPECT_TRUE(errors.str().ends_with("\n")) << c.name;
    }
    close(full);
    close(empty);
    close(sink);
}

}  // namespace
}  // namespace holdem
