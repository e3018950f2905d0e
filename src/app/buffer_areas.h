// Direct access to the characters waiting in a stream buffer's get area and the room in its put
// area, for reading and writing many characters with no call per character.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string_view>

namespace holdem {

// A stream buffer's areas are open only to the buffer's own class and those derived from it. A
// derived class may still name the members, and a pointer to a member so made applies to every
// stream buffer. Taking characters from the get area and moving past them is what the buffer's
// sbumpc does a character at a time; putting characters into the room of the put area and moving
// past them is what its sputc does.
class BufferAreas : public std::streambuf {
  public:
    // The characters that the buffer holds and has not yet given out.
    static std::string_view waiting(std::streambuf& buffer) {
        const char* const next = (buffer.*&BufferAreas::gptr)();
        return {next, static_cast<std::size_t>((buffer.*&BufferAreas::egptr)() - next)};
    }

    // Consumes the first `count` waiting characters.
    static void consume(std::streambuf& buffer, int count) { (buffer.*&BufferAreas::gbump)(count); }

    // Where the next character put goes, and how many fit before the buffer must be written.
    static char* next(std::streambuf& buffer) { return (buffer.*&BufferAreas::pptr)(); }
    static std::size_t room(std::streambuf& buffer) {
        return static_cast<std::size_t>((buffer.*&BufferAreas::epptr)() - next(buffer));
    }

    // Counts `count` characters as put at next().
    static void advance(std::streambuf& buffer, int count) { (buffer.*&BufferAreas::pbump)(count); }
};

}  // namespace holdem
