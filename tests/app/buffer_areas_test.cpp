// Tests of reading and writing a stream buffer's areas directly.
#include "holdem/app/buffer_areas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>

namespace holdem {
namespace {

TEST(BufferAreasTest, WaitingCharactersAreConsumedAsTheBufferWouldGiveThem) {
    std::stringbuf buffer("214 309\n");
    EXPECT_EQ(BufferAreas::waiting(buffer), "214 309\n");
    BufferAreas::consume(buffer, 4);
    EXPECT_EQ(BufferAreas::waiting(buffer), "309\n");
    EXPECT_EQ(buffer.sgetc(), '3');
}

// A buffer whose put area is a fixed block of eight characters.
struct Block : std::streambuf {
    std::array<char, 8> block{};
    Block() { setp(block.data(), block.data() + block.size()); }
    std::string held() const { return std::string(pbase(), pptr()); }
};

TEST(BufferAreasTest, CharactersPutInTheRoomAreHeldAsTheBufferWouldPutThem) {
    Block buffer;
    buffer.sputc('A');
    EXPECT_EQ(BufferAreas::room(buffer), 7u);
    std::memcpy(BufferAreas::next(buffer), " high", 5);
    BufferAreas::advance(buffer, 5);
    EXPECT_EQ(BufferAreas::room(buffer), 2u);
    buffer.sputc(';');
    EXPECT_EQ(buffer.held(), "A high;");
}

}  // namespace
}  // namespace holdem
