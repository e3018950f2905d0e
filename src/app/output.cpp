// Writing the dialogue's texts to its output stream.
#include "holdem/app/output.h"

#include <ios>
#include <streambuf>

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
    const auto size = static_cast<std::streamsize>(text.size());
    try {
        if (buffer->sputn(text.data(), size) != size) out.setstate(std::ios::badbit);
    } catch (...) {
        out.setstate(std::ios::badbit);  // with no exceptions asked for, the stream only fails
    }
}

}  // namespace holdem
