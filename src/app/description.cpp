// The sentence that names an evaluated hand and the hole cards that play as kickers.
#include "holdem/app/description.h"

#include <string>
#include <string_view>

#include "holdem/app/output.h"

namespace holdem {

namespace {

// Text assembled from pieces, each copied at once, into a string that the sentence starts afresh.
class Sentence {
  public:
    explicit Sentence(std::string& text) : text_(text) { text_.clear(); }

    Sentence& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }

  private:
    std::string& text_;
};

// A plural is the rank name with "s" appended: 2s, 10s, Js, As.
struct Plural {
    Rank rank;
};
Sentence& operator<<(Sentence& out, Plural plural) {
    return out << rankNameView(plural.rank) << "s";
}

// High card, pair and three of a kind: a hole card plays as a kicker when its rank is not the
// named rank and not below the lowest rank counted among the five.
void addCountedKickers(Rank named, Rank lowest, Rank r1, Rank r2, Sentence& out) {
    if (r1 < lowest) return;
    const bool secondCounts = r2 >= lowest && r2 != named;
    if (r1 == named) {
        if (secondCounts) out << "; " << rankNameView(r2) << " kicker";
        return;
    }
    out << "; " << rankNameView(r1);
    if (secondCounts) {
        out << ", " << rankNameView(r2) << " kickers";
    } else {
        out << " kicker";
    }
}

// Two pair and four of a kind: a hole card of the kicker's rank is named, the first one only.
void addMatchingKicker(Rank kicker, Rank r1, Rank r2, Sentence& out) {
    if (r1 == kicker || r2 == kicker) out << "; " << rankNameView(kicker) << " kicker";
}

// Flush: the hole cards that the flush section put into slots 3 and 4.
void addFlushKickers(CardCode first, CardCode second, Sentence& out) {
    if (first == 0) return;
    out << "; " << rankNameView(rankOf(first));
    if (second == 0) {
        out << " kicker";
    } else {
        out << ", " << rankNameView(rankOf(second)) << " kickers";
    }
}

void addSentence(const Hand& hand, CardCode card1, CardCode card2, Sentence& out) {
    const Rank r1 = rankOf(card1);
    const Rank r2 = rankOf(card2);
    switch (hand[kCategorySlot]) {
        case HighCard:
            out << rankNameView(hand[2]) << " high";
            addCountedKickers(hand[2], hand[6], r1, r2, out);
            break;
        case OnePair:
            out << "Pair of " << Plural{hand[1]};
            addCountedKickers(hand[1], hand[4], r1, r2, out);
            break;
        case TwoPair:
            out << "Two pair " << Plural{hand[1]} << " and " << Plural{hand[2]};
            addMatchingKicker(hand[3], r1, r2, out);
            break;
        case ThreeOfAKind:
            out << "Three of a kind " << Plural{hand[1]};
            addCountedKickers(hand[1], hand[3], r1, r2, out);
            break;
        case Straight:
            out << rankNameView(hand[2]) << " high straight";
            break;
        case Flush:
            out << rankNameView(rankOf(hand[2])) << " high flush of "
                << suitNameView(suitOf(hand[2]));
            addFlushKickers(hand[3], hand[4], out);
            break;
        case FullHouse:
            out << "Full house " << Plural{hand[1]} << " over " << Plural{hand[2]};
            break;
        case FourOfAKind:
            out << "Four of a kind " << Plural{hand[1]};
            addMatchingKicker(hand[2], r1, r2, out);
            break;
        case StraightFlush:
            if (rankOf(hand[2]) == kAce) {
                out << "Royal flush of " << suitNameView(suitOf(hand[2]));
            } else {
                out << "Straight flush " << rankNameView(rankOf(hand[2])) << " high of "
                    << suitNameView(suitOf(hand[2]));
            }
            break;
        default:
            break;
    }
}

}  // namespace

void describeHand(const Hand& hand, CardCode card1, CardCode card2, std::ostream& out) {
    // Assembled first, then written with one stream operation, in a buffer kept from sentence to
    // sentence so that none allocates.
    thread_local std::string text;
    Sentence sentence(text);
    addSentence(hand, card1, card2, sentence);
    writeText(out, text);
}

}  // namespace holdem
