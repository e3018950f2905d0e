// Tests of the buffers over file descriptors.
#include "app/file_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogue.h"
#include "descriptors.h"
#include "fake_files.h"

namespace holdem {
namespace {

// Everything the input gives until it ends or fails.
std::string readAll(FileInput& in) {
    std::string text;
    do {
        text += in.waiting();
        in.consume(in.waiting().size());
    } while (in.readMore());
    return text;
}

TEST(FileBufferTest, WritesAndReadsAFileOfSeveralBlocks) {
    std::string text;
    for (int i = 0; i < 30'000; ++i) text += std::to_string(i) + (i % 10 == 9 ? '\n' : ' ');
    const reference::TemporaryFile file;
    {
        const int fd = reference::openDescriptor(file.path(), reference::Access::Write);
        ASSERT_GE(fd, 0);
        FileOutput writer(fd);
        writer.write(text.substr(0, 100));
        writer.write(text.substr(100));
        EXPECT_TRUE(writer.flush());
        EXPECT_EQ(writer.error(), 0);
        reference::closeDescriptor(fd);
    }
    EXPECT_EQ(file.contents(), text);  // byte for byte: no line end changed on any system
    const int fd = reference::openDescriptor(file.path(), reference::Access::Read);
    ASSERT_GE(fd, 0);
    FileInput reader(fd);
    EXPECT_EQ(readAll(reader), text);
    EXPECT_TRUE(reader.ended());
    EXPECT_EQ(reader.error(), 0);
    reference::closeDescriptor(fd);
}

TEST(FileBufferTest, FailedReadKeepsTheCauseAndIsNoEnd) {
    const int sink = reference::openDescriptor(reference::kNullDevice, reference::Access::Write);
    ASSERT_GE(sink, 0);
    FileInput in(sink);
    EXPECT_FALSE(in.readMore());
    EXPECT_EQ(in.error(), EBADF);
    EXPECT_FALSE(in.ended());
    EXPECT_FALSE(in.readMore());
    EXPECT_FALSE(in.ended());
    reference::closeDescriptor(sink);
}

TEST(FileBufferTest, TheEndAfterAnInterruptedReadIsNoFailureAndStaysTheEnd) {
    reference::ScriptedInput script("", reference::ReadFailure::EndOnce, "more", 1, 1);
    FileInput in(0, script.calls());
    EXPECT_FALSE(in.readMore());
    EXPECT_TRUE(in.ended());
    EXPECT_EQ(in.error(), 0);
    EXPECT_EQ(script.reads(), 2);  // interrupted, then the end
    EXPECT_FALSE(in.readMore());
    EXPECT_EQ(script.reads(), 2);  // a terminal would wait now: no read
}

TEST(FileBufferTest, FailedWriteKeepsTheCauseAndDropsWhatFollows) {
    // A disk that is full from the first write on.
    reference::CapturedOutput disk(0);
    FileOutput out(1, disk.calls());
    out.write("Example: 314 = A of Diamonds\n\n");
    EXPECT_FALSE(out.failed());  // still held in the buffer
    EXPECT_EQ(disk.writes(), 0);
    EXPECT_FALSE(out.flush());
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.error(), ENOSPC);
    out.write("more");
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(disk.writes(), 1);  // what failed once is not tried again
}

TEST(FileBufferTest, AStreamOverTheOutputWritesTheSameWay) {
    reference::CapturedOutput shown;
    FileOutput out(1, shown.calls());
    std::ostream stream(&out);
    out.write("a ");
    stream << "b " << 42 << ' ' << std::string(70'000, 'c');
    out.write(" d");
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(shown.text(), "a b 42 " + std::string(70'000, 'c') + " d");

    // A stream that asks for a write after every insertion gets one.
    reference::CapturedOutput unitShown;
    FileOutput unitOut(1, unitShown.calls());
    std::ostream unitStream(&unitOut);
    unitStream << std::unitbuf << "one ";
    EXPECT_EQ(unitShown.text(), "one ");
    unitStream << "two";
    EXPECT_EQ(unitShown.text(), "one two");
    EXPECT_EQ(unitShown.writes(), 2);

    reference::CapturedOutput full(3);
    FileOutput failing(1, full.calls());
    std::ostream failingStream(&failing);
    failingStream << "abcd" << std::flush;
    EXPECT_TRUE(failingStream.bad());
    EXPECT_EQ(failing.error(), ENOSPC);
    EXPECT_EQ(full.text(), "abc");
}

// The size of the output's block, which a put at a full block fills exactly.
constexpr std::size_t kBlockBytes = 65536;

TEST(FileBufferTest, AStreamIsToldOfEveryFailureAndOfNoSuccessAsOne) {
    const struct {
        const char* name;
        void (*write)(FileOutput&, std::ostream&);
        std::string written;  // by working output
    } cases[] = {
        {"one character inserted", [](FileOutput&, std::ostream& stream) { stream << "y"; }, "y"},
        {"a character put at a full block",
         [](FileOutput& out, std::ostream& stream) {
             out.write(std::string(kBlockBytes, 'x'));
             stream.put('z');
         },
         std::string(kBlockBytes, 'x') + "z"},
        {"a flush",
         [](FileOutput& out, std::ostream& stream) {
             out.write("ab");
             stream.flush();
         },
         "ab"},
    };
    for (const auto& c : cases) {
        reference::CapturedOutput shown;
        FileOutput working(1, shown.calls());
        std::ostream good(&working);
        c.write(working, good);
        EXPECT_TRUE(good.good()) << c.name;
        EXPECT_EQ(working.pubsync(), 0) << c.name;
        EXPECT_EQ(shown.text(), c.written) << c.name;

        reference::CapturedOutput full(0);
        FileOutput failed(1, full.calls());
        failed.write("lost");
        ASSERT_FALSE(failed.flush());
        std::ostream bad(&failed);
        c.write(failed, bad);
        EXPECT_TRUE(bad.bad()) << c.name;
        EXPECT_EQ(failed.pubsync(), -1) << c.name;
        EXPECT_EQ(full.writes(), 1) << c.name;
    }
}

TEST(FileBufferTest, AWriteThatMovesNothingIsAFailure) {
    int writes = 0;
    FileCalls calls;  // writing only
    calls.write = [&](int, const char*, std::size_t) -> std::ptrdiff_t {
        // A stale errno from before, and a way out for a buffer that would retry for ever.
        errno = ++writes < 100 ? EINTR : ENOSPC;
        return writes < 100 ? 0 : -1;
    };
    FileOutput out(1, calls);
    out.write("abc");
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), EIO);
    EXPECT_EQ(writes, 1);
}

// A descriptor as the kernel may serve it: at most `limit` bytes a call, and every `interrupt`-th
// call (0: none) interrupted by a signal before it moves anything.
struct Channel {
    std::size_t limit;
    int interrupt;
    bool byLine = false;  // a read ends after a line end, as on a terminal
    int calls = 0;

    // False, with errno set, when this call is interrupted.
    bool proceeds() {
        ++calls;
        if (interrupt == 0 || calls % interrupt != 0) return true;
        errno = EINTR;
        return false;
    }
};

constexpr std::size_t kWhole = ~std::size_t{0};

// What a session through file buffers over `input` and `output` wrote, given `text` to read.
struct Session {
    std::string written;
    DialogueEnd end{};
    int writes = 0;                  // write calls that moved bytes
    std::vector<std::size_t> shown;  // at each read call, how many bytes had been written
};

Session sessionOver(Channel input, Channel output, const std::string& text) {
    Session session;
    std::size_t read = 0;
    FileCalls calls;
    calls.read = [&](int, char* data, std::size_t size) -> std::ptrdiff_t {
        session.shown.push_back(session.written.size());
        if (!input.proceeds()) return -1;
        std::size_t count = std::min({size, input.limit, text.size() - read});
        if (input.byLine) count = std::min(count, text.find('\n', read) + 1 - read);
        std::memcpy(data, text.data() + read, count);
        read += count;
        return static_cast<std::ptrdiff_t>(count);
    };
    calls.write = [&](int, const char* data, std::size_t size) -> std::ptrdiff_t {
        if (!output.proceeds()) return -1;
        const std::size_t count = std::min(size, output.limit);
        session.written.append(data, count);
        ++session.writes;
        return static_cast<std::ptrdiff_t>(count);
    };
    FileInput in(0, calls);
    FileOutput out(1, calls);
    session.end = runDialogue(in, out, 7);
    return session;
}

TEST(FileBufferTest, ShortAndInterruptedCallsLoseAndRepeatNothing) {
    std::string text = "999 abc 214 309 105 207 411 303 112\ny\n";
    for (int hand = 0; hand < 40; ++hand) text += "113 212 305 405 107 203 409\r\nyes\n";
    const Session plain = sessionOver({kWhole, 0}, {kWhole, 0}, text);
    ASSERT_EQ(plain.end, DialogueEnd::InputEnded);

    const struct {
        const char* name;
        Channel input;
        Channel output;
    } cases[] = {
        {"reads of one byte", {1, 0}, {kWhole, 0}},
        {"reads of three bytes", {3, 0}, {kWhole, 0}},
        {"writes of one byte", {kWhole, 0}, {1, 0}},
        {"writes of seven bytes", {kWhole, 0}, {7, 0}},
        {"every other read interrupted", {kWhole, 2}, {kWhole, 0}},
        {"every other read interrupted, reads of five bytes", {5, 2}, {kWhole, 0}},
        {"every other write interrupted", {kWhole, 0}, {kWhole, 2}},
        {"every third write interrupted, writes of two bytes", {kWhole, 0}, {2, 3}},
        {"everything short and interrupted", {1, 2}, {3, 2}},
    };
    for (const auto& c : cases) {
        const Session session = sessionOver(c.input, c.output, text);
        EXPECT_EQ(session.written, plain.written) << c.name;
        EXPECT_EQ(session.end, plain.end) << c.name;
    }
}

TEST(FileBufferTest, PipedHandsAreWrittenAsTheBufferFillsNotOnceAHand) {
    std::string text;
    for (int hand = 0; hand < 1000; ++hand) text += "113 212 305 405 107 203 409 y\n";
    const Session session = sessionOver({kWhole, 0}, {kWhole, 0}, text);
    ASSERT_EQ(session.end, DialogueEnd::InputEnded);
    ASSERT_GT(session.written.size(), 500'000U);
    // The first prompt before the input's first read, each full block of 64 KiB, the rest before
    // the read that finds the end, and the line end after it.
    EXPECT_LE(session.writes, static_cast<int>(session.written.size() / 65536) + 3);
}

TEST(FileBufferTest, EveryPromptIsWrittenBeforeTheReadThatWaitsForItsAnswer) {
    // A user at a terminal: each read gives one line, the answer to what is on the screen.
    const std::string text =
        "214\n309\n105\n207\n411\n303\nabc\n112\ny\n"
        "113\n113\n212\n305\n405\n107\n203\n409\nn\n";
    const Session session = sessionOver({kWhole, 0, true}, {kWhole, 0}, text);
    ASSERT_EQ(session.end, DialogueEnd::Declined);
    ASSERT_EQ(session.shown.size(), 18U);  // one read for each line
    for (std::size_t i = 0; i < session.shown.size(); ++i) {
        const std::string screen = session.written.substr(0, session.shown[i]);
        EXPECT_TRUE(screen.ends_with("(02:2-14:A): ") ||
                    screen.ends_with("Do you want to check another poker hand? "))
            << "read " << i << " after: "
            << screen.substr(screen.size() - std::min<std::size_t>(60, screen.size()));
    }
}

}  // namespace
}  // namespace holdem
