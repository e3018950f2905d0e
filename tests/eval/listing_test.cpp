// Tests of the listing of the seven cards.
#include "holdem/eval/listing.h"

#include <gtest/gtest.h>

#include <sstream>

namespace holdem {
namespace {

TEST(ListingTest, NamesEachCardFollowedByTwoBlanksThenTwoLineEnds) {
    const Hand hand = {0, 0, 0, 0, 0, 0, 0, 102, 111, 210, 303, 305, 407, 414};
    std::ostringstream out;
    writeListing(hand, out);
    EXPECT_EQ(out.str(),
              "2 Hearts  J Hearts  10 Clubs  3 Diamonds  5 Diamonds  7 Spades  A Spades  \n\n");
}

}  // namespace
}  // namespace holdem
