// Tests of writing the dialogue's texts: in every stream state as the stream's own insertion.
#include "holdem/app/output.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "failing_buffer.h"

namespace holdem {
namespace {

// A buffer that throws on every write, as a buffer may report a failure.
struct ThrowingOutput : std::streambuf {
    // No put area is set up, so the first character written already arrives here, and the
    // exception leaves from inside the stream's insertion.
    int_type overflow(int_type) override { throw std::runtime_error("write failed"); }
};

TEST(WriteTextTest, WritesAsTheStreamsInsertionInEveryState) {
    const struct {
        const char* name;
        // Applied to both streams of a case, so that they start with the same state, width and
        // flags.
        std::function<void(std::ostream&)> prepare;
    } cases[] = {
        {"plain", [](std::ostream&) {}},
        {"already failed", [](std::ostream& out) { out.setstate(std::ios::failbit); }},
        {"at its end", [](std::ostream& out) { out.setstate(std::ios::eofbit); }},
        {"field width", [](std::ostream& out) { out.width(12); }},
        {"field width, left", [](std::ostream& out) { out << std::left << std::setw(12); }},
        {"unit buffered", [](std::ostream& out) { out << std::unitbuf; }},
    };
    for (const auto& c : cases) {
        std::ostringstream expected;
        std::ostringstream written;
        c.prepare(expected);
        c.prepare(written);
        // The second text finds room in the buffer that the first made.
        expected << std::string_view("Example: ") << std::string_view("314 = A of Diamonds");
        // With a width of 12 the nine characters of the first text get three blanks of padding;
        // the width then falls back to 0, so the second text must come out unpadded.
        writeText(written, "Example: ");
        writeText(written, "314 = A of Diamonds");
        EXPECT_EQ(written.str(), expected.str()) << c.name;
        EXPECT_EQ(written.rdstate(), expected.rdstate()) << c.name;
        EXPECT_EQ(written.width(), expected.width()) << c.name;
    }
}

// An output that counts its flushes.
struct CountedOutput : std::stringbuf {
    int flushes = 0;
    // Flushing a stream ends up here; the 0 reports success, where -1 would set badbit on the tied
    // stream.
    int sync() override {
        ++flushes;
        return 0;
    }
};

TEST(WriteTextTest, FlushesTheTiedStreamFirst) {
    CountedOutput tiedBuffer;
    std::ostream tied(&tiedBuffer);
    std::ostringstream out;
    out.tie(&tied);
    writeText(out, "text");
    EXPECT_EQ(out.str(), "text");
    EXPECT_EQ(tiedBuffer.flushes, 1);
}

TEST(WriteTextTest, ShortOrThrowingBufferFailsTheStream) {
    reference::FailingOutput shortBuffer(3);
    std::ostream shortOut(&shortBuffer);
    // Three of the nine characters get through and stay in the buffer; the stream must report the
    // loss of the rest through badbit.
    writeText(shortOut, "Example: ");
    EXPECT_TRUE(shortOut.bad());
    EXPECT_EQ(shortBuffer.text(), "Exa");

    ThrowingOutput throwingBuffer;
    std::ostream throwingOut(&throwingBuffer);
    // A new stream's exception mask is empty, so what the buffer throws has to be caught and
    // turned into badbit.
    EXPECT_NO_THROW(writeText(throwingOut, "Example: "));
    EXPECT_TRUE(throwingOut.bad());
}

TEST(WriteTextTest, StreamThatAsksForExceptionsGetsThem) {
    ThrowingOutput buffer;
    std::ostream out(&buffer);
    // With badbit in the mask, a standard insertion sets the bit and then lets the buffer's own
    // exception through, so both are checked.
    out.exceptions(std::ios::badbit);
    EXPECT_THROW(writeText(out, "Example: "), std::runtime_error);
    EXPECT_TRUE(out.bad());
}

}  // namespace
}  // namespace holdem
