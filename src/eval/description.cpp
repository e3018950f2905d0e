// The sentence that names an evaluated hand and the hole cards that play as kickers.
#include "holdem/eval/description.h"

#include <string_view>
#include <utility>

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
    const auto category = static_cast<HandCategory>(hand[kCategorySlot]);
    if (category < HighCard || category > StraightFlush) return;
    const SlotLayout& layout = slotLayoutOf(category);
    const std::int32_t named = hand[layout.named];
    const std::int32_t second = hand[layout.second];
    const std::int32_t firstKicker = hand[layout.firstKicker];
    const std::int32_t lastKicker = hand[layout.lastKicker];
    switch (category) {
        case HighCard:
            out << rankNameView(named) << " high";
            addCountedKickers(named, lastKicker, r1, r2, out);
            break;
        case OnePair:
            out << "Pair of " << Plural{named};
            addCountedKickers(named, lastKicker, r1, r2, out);
            break;
        case TwoPair:
            out << "Two pair " << Plural{named} << " and " << Plural{second};
            addMatchingKicker(firstKicker, r1, r2, out);
            break;
        case ThreeOfAKind:
            out << "Three of a kind " << Plural{named};
            addCountedKickers(named, lastKicker, r1, r2, out);
            break;
        case Straight:
            out << rankNameView(named) << " high straight";
            break;
        case Flush:
            out << rankNameView(rankOf(named)) << " high flush of " << suitNameView(suitOf(named));
            addFlushKickers(firstKicker, lastKicker, out);
            break;
        case FullHouse:
            out << "Full house " << Plural{named} << " over " << Plural{second};
            break;
        case FourOfAKind:
            out << "Four of a kind " << Plural{named};
            addMatchingKicker(firstKicker, r1, r2, out);
            break;
        case StraightFlush:
            if (rankOf(named) == kAce) {
                out << "Royal flush of " << suitNameView(suitOf(named));
            } else {
                out << "Straight flush " << rankNameView(rankOf(named)) << " high of "
                    << suitNameView(suitOf(named));
            }
            break;
    }
}

}  // namespace

void describeHand(const Hand& hand, CardCode card1, CardCode card2, std::string& sentence) {
    Sentence out(sentence);
    addSentence(hand, card1, card2, out);
}

void orderHoleCardsByRank(std::array<CardCode, kCardsPerHand>& cards) {
    if (rankOf(cards[1]) > rankOf(cards[0])) std::swap(cards[0], cards[1]);
}

}  // namespace holdem
