// Writing the dialogue's texts to its output stream.
#include "holdem/app/output.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <ios>
#include <streambuf>

#include "holdem/app/buffer_areas.h"

namespace holdem {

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
    if (!text.empty() && text.size() <= BufferAreas::room(*buffer) &&
        text.size() <= static_cast<std::size_t>(INT_MAX)) {
        std::memcpy(BufferAreas::next(*buffer), text.data(), text.size());
        BufferAreas::advance(*buffer, static_cast<int>(text.size()));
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
