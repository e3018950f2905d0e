// Tests of the stream buffer over a file descriptor.
#include "holdem/app/file_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

namespace holdem {
namespace {

TEST(FileBufferTest, WritesAndReadsAFileOfSeveralBlocks) {
    std::string path = testing::TempDir() + "holdem_file_buffer_test_XXXXXX";
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    std::string text;
    for (int i = 0; i < 30'000; ++i) text += std::to_string(i) + ' ';
    {
        FileBuffer writer(fd);
        std::ostream out(&writer);
        out << text << std::flush;
        EXPECT_TRUE(out.good());
        EXPECT_EQ(writer.error(), 0);
    }
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    FileBuffer reader(fd);
    std::istream in(&reader);
    std::string got;
    std::getline(in, got, '\0');
    EXPECT_EQ(got, text);
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(reader.error(), 0);
    close(fd);
    unlink(path.c_str());
}

TEST(FileBufferTest, FailedReadThrowsAndKeepsTheCause) {
    const int sink = open("/dev/null", O_WRONLY);
    ASSERT_GE(sink, 0);
    FileBuffer buffer(sink);
    try {
        buffer.sgetc();
        ADD_FAILURE() << "no exception";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EBADF);
    }
    EXPECT_EQ(buffer.error(), EBADF);
    close(sink);
}

TEST(FileBufferTest, FailedWriteFailsTheStreamAndKeepsTheCause) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    FileBuffer buffer(full);
    std::ostream out(&buffer);
    out << "Example: 314 = A of Diamonds\n\n";
    EXPECT_TRUE(out.good());  // still held in the buffer
    out.flush();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.error(), ENOSPC);
    close(full);
}

}  // namespace
}  // namespace holdem
