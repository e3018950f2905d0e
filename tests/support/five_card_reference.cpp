// A plain judge of poker hands for the tests, sharing no code with the program.
#include "five_card_reference.h"

#include <algorithm>

namespace reference {

// Turns a five-card hand into one comparable integer, then tabulates that integer for every hand
// so that the best of six or seven cards takes only lookups. The constructor must fill term_
// before value_, because index() adds up terms to find a hand's slot. bestOfSix builds each five
// and goes through valueOf, while bestOfSeven works out the slots from term_ directly. Both need
// ascending cards, since a card's term depends on its position.
std::int32_t fiveCardValue(const std::array<Code, 5>& cards) {
    std::array<int, 15> count{};
    for (Code card : cards) ++count[rankOf(card)];
    std::array<int, 5> ranks{};
    for (int i = 0; i < 5; ++i) ranks[i] = rankOf(cards[i]);
    // Equal ranks end up side by side, so the tests below can read groups at fixed positions: 9,
    // K, 4, 9, K becomes K, K, 9, 9, 4, with the second pair at position 2.
    std::sort(ranks.begin(), ranks.end(),
              [&](int a, int b) { return count[a] != count[b] ? count[a] > count[b] : a > b; });
    bool flush = true;
    for (Code card : cards) flush = flush && suitOf(card) == suitOf(cards[0]);
    const bool distinct = count[ranks[0]] == 1;
    bool straight = distinct && ranks[0] - ranks[4] == 4;
    // The ace sorts first, giving a span of 12, so the test above misses this straight.
    if (distinct && ranks == std::array<int, 5>{14, 5, 4, 3, 2}) {
        straight = true;
        ranks = {5, 4, 3, 2, 1};
    }
    int category = 0;
    if (straight && flush) {
        category = 8;
    } else if (count[ranks[0]] == 4) {
        category = 7;
    } else if (count[ranks[0]] == 3 && count[ranks[3]] == 2) {
        category = 6;
    } else if (flush) {
        category = 5;
    } else if (straight) {
        category = 4;
    } else if (count[ranks[0]] == 3) {
        category = 3;
    } else if (count[ranks[0]] == 2 && count[ranks[2]] == 2) {
        category = 2;
    } else if (count[ranks[0]] == 2) {
        category = 1;
    }
    std::int32_t value = category;
    // Five shifts of four bits lift the category to bit 20: K, K, 9, 9, 4 in category 2 gives
    // 0x2DD994.
    for (int rank : ranks) value = value * 16 + rank;
    return value;
}

FiveCardTable::FiveCardTable() {
    std::array<std::array<std::int64_t, 6>, kDeck + 1> binomial{};
    for (int n = 0; n <= kDeck; ++n) {
        binomial[n][0] = 1;
        for (int k = 1; k <= 5 && k <= n; ++k) {
            binomial[n][k] = binomial[n - 1][k - 1] + (k <= n - 1 ? binomial[n - 1][k] : 0);
        }
    }
    for (int card = 0; card < kDeck; ++card) {
        for (int position = 0; position < 5; ++position) {
            // The terms C(card, position + 1) give each ascending five its own slot without gaps:
            // 0, 1, 2, 3, 4 sums to 0, and 0, 1, 2, 3, 5 to C(5, 5) = 1.
            term_[card][position] = static_cast<std::int32_t>(binomial[card][position + 1]);
        }
    }
    value_.resize(static_cast<std::size_t>(binomial[kDeck][5]));
    std::array<int, 5> c{};
    for (c[4] = 4; c[4] < kDeck; ++c[4])
        for (c[3] = 3; c[3] < c[4]; ++c[3])
            for (c[2] = 2; c[2] < c[3]; ++c[2])
                for (c[1] = 1; c[1] < c[2]; ++c[1])
                    for (c[0] = 0; c[0] < c[1]; ++c[0]) {
                        value_[index(c)] = fiveCardValue(
                            {codeOf(c[0]), codeOf(c[1]), codeOf(c[2]), codeOf(c[3]), codeOf(c[4])});
                    }
}

std::size_t FiveCardTable::index(const std::array<int, 5>& ascending) const {
    std::int32_t sum = 0;
    for (int position = 0; position < 5; ++position) sum += term_[ascending[position]][position];
    return static_cast<std::size_t>(sum);
}

std::int32_t FiveCardTable::bestOfSix(const std::array<int, 6>& cards) const {
    std::int32_t best = 0;
    for (int left = 0; left < 6; ++left) {
        std::array<int, 5> five{};
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            // Skipping one card keeps the rest ascending, as index() requires.
            if (i != left) five[n++] = cards[i];
        }
        best = std::max(best, valueOf(five));
    }
    return best;
}

std::int32_t FiveCardTable::bestOfSeven(const std::array<int, 7>& cards) const {
    // The index of the five left when the cards at i and j (i < j) are taken away: those before
    // i keep their positions, those between move down one, those after j move down two. Sums of
    // each kind's terms, running over the seven, give the 21 indices with a few additions each.
    std::array<std::array<std::int32_t, 8>, 3> sums{};  // sums[shift][k]: cards 0 to k - 1
    for (int k = 0; k < 7; ++k) {
        for (int shift = 0; shift < 3; ++shift) {
            const int position = k - shift;
            // No kept card lands outside positions 0 to 4, so a zero there only keeps the read of
            // term_ in bounds.
            const std::int32_t term = position >= 0 && position < 5 ? term_[cards[k]][position] : 0;
            sums[shift][k + 1] = sums[shift][k] + term;
        }
    }
    std::int32_t best = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
            // For i = 1 and j = 3, card 0 stays at position 0, card 2 moves to 1, and cards 4 to 6
            // move to 2 to 4.
            const std::int32_t at =
                sums[0][i] + (sums[1][j] - sums[1][i + 1]) + (sums[2][7] - sums[2][j + 1]);
            best = std::max(best, value_[static_cast<std::size_t>(at)]);
        }
    }
    return best;
}

}  // namespace reference
