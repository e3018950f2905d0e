// The sentence that names an evaluated hand and the hole cards that play as kickers.
#include "holdem/app/description.h"

namespace holdem {

namespace {

std::string plural(Rank rank) {
    return rankName(rank) + "s";
}

// High card, pair and three of a kind: a hole card plays as a kicker when its rank is not the
// named rank and not below the lowest rank counted among the five.
void writeCountedKickers(Rank named, Rank lowest, Rank r1, Rank r2, std::ostream& out) {
    if (r1 < lowest) return;
    const bool secondCounts = r2 >= lowest && r2 != named;
    if (r1 == named) {
        if (secondCounts) out << "; " << rankName(r2) << " kicker";
        return;
    }
    out << "; " << rankName(r1);
    if (secondCounts) {
        out << ", " << rankName(r2) << " kickers";
    } else {
        out << " kicker";
    }
}

// Two pair and four of a kind: a hole card of the kicker's rank is named, the first one only.
void writeMatchingKicker(Rank kicker, Rank r1, Rank r2, std::ostream& out) {
    if (r1 == kicker || r2 == kicker) out << "; " << rankName(kicker) << " kicker";
}

// Flush: the hole cards that the flush section put into slots 3 and 4.
void writeFlushKickers(CardCode first, CardCode second, std::ostream& out) {
    if (first == 0) return;
    out << "; " << rankName(rankOf(first));
    if (second == 0) {
        out << " kicker";
    } else {
        out << ", " << rankName(rankOf(second)) << " kickers";
    }
}

}  // namespace

void describeHand(const Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    const Rank r1 = rankOf(card1);
    const Rank r2 = rankOf(card2);
    switch (hand[kCategorySlot]) {
        case HighCard:
            out << rankName(hand[2]) << " high";
            writeCountedKickers(hand[2], hand[6], r1, r2, out);
            break;
        case OnePair:
            out << "Pair of " << plural(hand[1]);
            writeCountedKickers(hand[1], hand[4], r1, r2, out);
            break;
        case TwoPair:
            out << "Two pair " << plural(hand[1]) << " and " << plural(hand[2]);
            writeMatchingKicker(hand[3], r1, r2, out);
            break;
        case ThreeOfAKind:
            out << "Three of a kind " << plural(hand[1]);
            writeCountedKickers(hand[1], hand[3], r1, r2, out);
            break;
        case Straight:
            out << rankName(hand[2]) << " high straight";
            break;
        case Flush:
            out << rankName(rankOf(hand[2])) << " high flush of " << suitName(suitOf(hand[2]));
            writeFlushKickers(hand[3], hand[4], out);
            break;
        case FullHouse:
            out << "Full house " << plural(hand[1]) << " over " << plural(hand[2]);
            break;
        case FourOfAKind:
            out << "Four of a kind " << plural(hand[1]);
            writeMatchingKicker(hand[2], r1, r2, out);
            break;
        case StraightFlush:
            if (rankOf(hand[2]) == kAce) {
                out << "Royal flush of " << suitName(suitOf(hand[2]));
            } else {
                out << "Straight flush " << rankName(rankOf(hand[2])) << " high of "
                    << suitName(suitOf(hand[2]));
            }
            break;
        default:
            break;
    }
}

}  // namespace holdem
