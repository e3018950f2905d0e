// The evaluator's tables by card code, made from the card rules.
#include "card_tables.h"

namespace holdem {

CardTables::CardTables() {
    for (CardCode code = 0; code < static_cast<CardCode>(kCodeTableSize); ++code) {
        if (!isValidCard(code)) continue;
        const auto index = static_cast<std::size_t>(code);
        // A card's bit is 18 to 62; the analyser cannot see isValidCard's body to know it.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        bitOfCode[index] = std::uint64_t{1} << cardBitNumberOf(code);
        keyShareOfCode[index] = keyShareOf(code);
    }
}

}  // namespace holdem
