// Tests of the program's exit status and its one line on standard error.
#include "app/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "descriptors.h"

namespace holdem {
namespace {

// The way the dialogue ended decides which of the two error numbers is reported. In the last case
// both are set, and as the end is WriteFailed, the line gives the text for EBADF and leaves out
// the EIO of the read. A declined hand and the end of input are both normal ends, with status 0
// and nothing on the error stream.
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
        // A new stream for each case keeps the line of one failure out of the comparison for the
        // next.
        std::ostringstream errors;
        EXPECT_EQ(exitStatus(c.end, c.readError, c.writeError, errors), c.status) << c.name;
        EXPECT_EQ(errors.str(), c.message) << c.name;
    }
}

TEST(RunConsoleTest, DialogueOverFileDescriptors) {
    const reference::TemporaryFile input("214 309 105 207 411 303 112 n\n");
    const reference::TemporaryFile output;
    const int in = reference::openDescriptor(input.path(), reference::Access::Read);
    const int out = reference::openDescriptor(output.path(), reference::Access::Write);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    std::ostringstream errors;
    EXPECT_EQ(runConsole(in, out, errors, 1), 0);
    reference::closeDescriptor(in);
    reference::closeDescriptor(out);
    EXPECT_EQ(errors.str(), "");
    const std::string written = output.contents();
    // Only the end of the output is compared, because the dialogue opens with an example card that
    // varies with its seed. The best five cards are A, Q, J, 9 and 7, of which the ace and the 9
    // are hole cards, hence the sentence. The final n is answered by the last line end.
    EXPECT_TRUE(
        written.ends_with("A high; 9 kicker\n\nDo you want to check another poker hand? \n"))
        << written;
}

// The null device opened for one direction only refuses the other with EBADF. Each case has a
// single fault: writing to sink succeeds, so only its read can fail, and reading empty just gives
// the end of input, so only its write can fail.
TEST(RunConsoleTest, UnreadableInputAndUnwritableOutput) {
    using reference::Access;
    const int empty = reference::openDescriptor(reference::kNullDevice, Access::Read);
    const int sink = reference::openDescriptor(reference::kNullDevice, Access::Write);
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
        {"output open only for reading", empty, empty,
         "holdem: cannot write standard output: Bad file descriptor\n"},
    };
    // One descriptor serves as both input and output within a case, so the two are closed once
    // each, after the loop.
    for (const auto& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(runConsole(c.input, c.output, errors, 1), 1) << c.name;
        EXPECT_EQ(errors.str(), c.message) << c.name;
    }
    reference::closeDescriptor(empty);
    reference::closeDescriptor(sink);
}

// The device /dev/full can be opened like a file, and the error comes only when something is
// written to it. The input ends at once, which alone would give status 0, so the status 1 must
// come from the write.
TEST(RunConsoleTest, FullDiskIsAFailedWrite) {
#if defined(_WIN32)
    // The rest of the test is left out of a Windows build, and the skip makes the report say so
    // instead of counting a pass.
    GTEST_SKIP() << "Windows has no device that is always full";
#else
    const int empty = reference::openDescriptor(reference::kNullDevice, reference::Access::Read);
    const int full = reference::openDescriptor("/dev/full", reference::Access::Write);
    ASSERT_GE(empty, 0);
    ASSERT_GE(full, 0);
    std::ostringstream errors;
    EXPECT_EQ(runConsole(empty, full, errors, 1), 1);
    EXPECT_EQ(errors.str(), "holdem: cannot write standard output: No space left on device\n");
    reference::closeDescriptor(empty);
    reference::closeDescriptor(full);
#endif
}

}  // namespace
}  // namespace holdem
