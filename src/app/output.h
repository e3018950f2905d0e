// Writing the dialogue's texts to its output stream.
#pragma once

#include <ostream>
#include <string_view>

namespace holdem {

// Writes `text` to `out` as `out << text` does: nothing once the stream has failed, and badbit
// when its buffer takes less or throws. A stream in the plain state (good, no field width, no
// tied stream, no unitbuf, no exceptions) is written straight into its buffer, where the two do
// the same: the insertion's sentry and padding took a sixth of a piped session's time.
void writeText(std::ostream& out, std::string_view text);

}  // namespace holdem
