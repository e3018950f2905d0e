// Writing the dialogue's texts to its output stream.
#include "holdem/app/output.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <ios>
#include <streambuf>

namespace holdem {

namespace {

// A stream buffer's put area is open only to the buffer's own class and those derived from it.
// A derived class may still name the members, and a pointer to a member so made applies to every
// stream buffer.
class PutArea : public std::streambuf {
  public:
    static char* next(std::streambuf& buffer) { return (buffer.*&PutArea::pptr)(); }
    static std::size_t room(std::streambuf& buffer) {
        return static_cast<std::size_t>((buffer.*&PutArea::epptr)() - next(buffer));
    }
    static void advance(std::streambuf& buffer, int count) { (buffer.*&PutArea::pbump)(count); }
};

}  // namespace

void writeText(std::ostream& out, std::string_view text) {
    std::streambuf* const buffer = out.rdbuf();
    const bool plain = out.good() && buffer != nullptr && out.width() == 0 &&
                       out.tie() == nullptr && (out.flags() & std::ios::unitbuf) == 0 &&
                       out.exceptions() == std::ios::goodbit;
    if (!plain) {
        out << text;
        return;
    }
    // A text that fits the room left in the buffer is put there, as the buffer's writes of one
    // character after another would, with no call.
    if (!text.empty() && text.size() <= PutArea::room(*buffer) &&
        text.size() <= static_cast<std::size_t>(INT_MAX)) {
        std::memcpy(PutArea::next(*buffer), text.data(), text.size());
        PutArea::advance(*buffer, static_cast<int>(text.size()));
        return;
    }
    const auto size = static_cast<std::streamsize>(text.size());
    try {
        if (buffer->sputn(text.data(), size) != size) out.setstate(std::ios::badbit);
    } catch (...) {
        out.setstate(std::ios::badbit);  // with no exceptions asked for, the stream only fails
    }
}

}  // namespace holdem
