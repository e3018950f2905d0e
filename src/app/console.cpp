// The program on the console: the dialogue over standard input and output, and its exit status.
#include "console.h"

#include <cstring>

#include "file_buffer.h"

namespace holdem {

int exitStatus(DialogueEnd end, int readError, int writeError, std::ostream& errors) {
    switch (end) {
        case DialogueEnd::Declined:
        case DialogueEnd::InputEnded:
            return 0;
        case DialogueEnd::ReadFailed:
            errors << "holdem: cannot read standard input: " << std::strerror(readError) << '\n';
            return 1;
        case DialogueEnd::WriteFailed:
            errors << "holdem: cannot write standard output: " << std::strerror(writeError) << '\n';
            return 1;
    }
    return 1;
}

int runConsole(int input, int output, std::ostream& errors, std::uint32_t seed) {
    FileInput in(input);
    FileOutput out(output);
    const DialogueEnd end = runDialogue(in, out, seed);
    return exitStatus(end, in.error(), out.error(), errors);
}

}  // namespace holdem
