// The making of the evaluator's tables from its rules, in one place: the table generator writes
// what it makes into the library, and a test makes them again and compares.
#pragma once

#include <memory>

#include "holdem/eval/detail/tables.h"
#include "holdem/eval/hand.h"
#include "rank_multisets.h"

namespace holdem {

// What the straight and rank-group sections make of a multiset of five to seven ranks: the slots
// of a classified hand, its ranks ascending in the last card slots and 0 in those before them.
Hand slotsOfRanks(const RankMultiset& multiset);

// Makes every table from the card rules, the key and card-set layouts, the hashes' placing and the
// flush, straight and rank-group sections. Throws std::logic_error when a hash needs another
// number of cells than kCellsOfSize gives, naming the number it needs.
std::unique_ptr<detail::Tables> buildTables();

}  // namespace holdem
