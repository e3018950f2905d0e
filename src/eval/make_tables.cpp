// The table generator: writes the evaluator's tables, made from its rules, as the C++ source of
// the constant that the library links in. Usage: holdem_make_tables OUTPUT.cpp
#include <cstdio>
#include <exception>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>

#include "build_tables.h"

namespace {

// Writes one array's values, sixteen to a line.
template <typename T, std::size_t N>
void writeArray(std::ostream& out, const char* member, const std::array<T, N>& values) {
    out << "    // " << member << "\n    {{";
    for (std::size_t i = 0; i < N; ++i) {
        out << (i % 16 == 0 ? "\n        " : " ");
        if constexpr (sizeof(T) > 2) {
            out << "0x" << std::hex << values[i] << std::dec << "U,";
        } else {
            // As a number, not a character, for the tables of bytes.
            out << static_cast<unsigned>(values[i]) << ',';
        }
    }
    out << "\n    }},\n";
}

std::string sourceOf(const holdem::detail::Tables& tables) {
    std::ostringstream out;
    out << "// The evaluator's tables, written by holdem_make_tables from the rules; not to be "
           "edited.\n"
           "#include \"holdem/eval/detail/tables.h\"\n\n"
           "namespace holdem::detail {\n\n"
           "constinit const Tables kTables = {\n";
    writeArray(out, "keyShareOfCode", tables.keyShareOfCode);
    out << "    // firstCellOfRow\n    {{\n";
    for (const auto& rows : tables.firstCellOfRow) writeArray(out, "of one hand size", rows);
    out << "    }},\n";
    writeArray(out, "strengthOfCell5", tables.strengthOfCell5);
    writeArray(out, "strengthOfCell6", tables.strengthOfCell6);
    writeArray(out, "strengthOfCell7", tables.strengthOfCell7);
    writeArray(out, "strengthOfSuitRanks", tables.strengthOfSuitRanks);
    writeArray(out, "slotsOfCell", tables.slotsOfCell);
    writeArray(out, "categoryOfStrength", tables.categoryOfStrength);
    out << "};\n\n}  // namespace holdem::detail\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: holdem_make_tables OUTPUT.cpp\n", stderr);
        return 1;
    }
    try {
        const std::string source = sourceOf(*holdem::buildTables());
        std::ofstream file(argv[1], std::ios::binary);
        file << source;
        file.close();
        if (!file) {
            std::fprintf(stderr, "holdem_make_tables: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holdem_make_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
