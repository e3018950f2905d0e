// Tests of the listing of the seven cards.
#include "eval/listing.h"

#include <gtest/gtest.h>

#include <sstream>

namespace holdem {
namespace {

TEST(ListingTest, NamesEachCardFollowedByTwoBlanksThenTwoLineEnds) {
    const struct {
        const char* name;
        // The zeros in the front slots do not appear in the text. Slots 7 to 13 are named in the
        // order they stand, without sorting, as the -214 in last place shows.
        Hand hand;
        // Rank and suit are named separately, so one can be an error without the other: 115 gives
        // Error Hearts and 512 gives Q Error. The longest listing is seven times 16 characters,
        // Error Diamonds with its two blanks, plus two line ends, 114 in all.
        const char* listing;
    } cases[] = {
        {"seven cards",
         {0, 0, 0, 0, 0, 0, 0, 102, 111, 210, 303, 305, 407, 414},
         "2 Hearts  J Hearts  10 Clubs  3 Diamonds  5 Diamonds  7 Spades  A Spades  \n\n"},
        {"the longest names",
         {0, 0, 0, 0, 0, 0, 0, 310, 310, 310, 310, 310, 310, 310},
         "10 Diamonds  10 Diamonds  10 Diamonds  10 Diamonds  10 Diamonds  10 Diamonds  "
         "10 Diamonds  \n\n"},
        // Not cards, which the listing does not expect, still get the names' own answer.
        {"numbers that are not cards",
         {0, 0, 0, 0, 0, 0, 0, 0, 115, 301, 399, 511, 512, -214},
         "Error Error  Error Hearts  Error Diamonds  Error Diamonds  J Error  Q Error  "
         "Error Error  \n\n"},
        {"the longest texts, which fill the line",
         {0, 0, 0, 0, 0, 0, 0, 399, 399, 399, 399, 399, 399, 399},
         "Error Diamonds  Error Diamonds  Error Diamonds  Error Diamonds  Error Diamonds  "
         "Error Diamonds  Error Diamonds  \n\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        writeListing(c.hand, out);
        EXPECT_EQ(out.str(), c.listing) << c.name;
    }
}

}  // namespace
}  // namespace holdem
