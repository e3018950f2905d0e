// Writes the order of the 169 kinds of starting hand by strength, for the range grammar's
// percentages: each kind's exact equity before the flop against one random hand, by the
// library's own exact count, strongest first. Usage: holdem_make_kind_order FILE
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "kind_equity.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "holdem_make_kind_order: usage: holdem_make_kind_order FILE\n";
        return 1;
    }
    std::vector<holdem::equity::KindEquity> kinds = holdem::equity::everyKind();
    for (holdem::equity::KindEquity& kind : kinds) {
        kind = holdem::equity::kindEquityOf(kind.kind, 0);
        std::cerr << kind.kind << ' '
                  << static_cast<double>(kind.shares) / 2520.0 / static_cast<double>(kind.showdowns)
                  << '\n';
    }
    std::stable_sort(kinds.begin(), kinds.end(), holdem::equity::stronger);
    std::ofstream out(argv[1]);
    out << "// Made by holdem_make_kind_order (src/equity/make_kind_order.cpp); do not edit.\n"
        << "// The 169 kinds of starting hand, strongest first: each kind's pot shares won (in\n"
        << "// kPotShares of a pot) and showdowns, before the flop, against one random hand.\n";
    for (const holdem::equity::KindEquity& kind : kinds) {
        out << "{\"" << kind.kind << "\", " << kind.shares << "U, " << kind.showdowns << "U},\n";
    }
    return out ? 0 : 1;
}
