// The shortest range text of a set of hands: whole kinds joined into pluses and spans, the rest
// written hand by hand.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "holdem/cards/card_text.h"
#include "holdem/equity/range.h"

namespace holdem {

namespace {

constexpr std::size_t kAllHands = kDeckSize * (kDeckSize - 1) / 2;

// The place of a card among the 52, by suit and then rank.
std::size_t indexOf(CardCode card) {
    return static_cast<std::size_t>((suitOf(card) - kHearts) * kRanks + rankOf(card) - kTwo);
}

char rankCharacter(Rank rank) {
    return kRankCharacters[static_cast<std::size_t>(rank - kTwo)];
}

// Which hands of the 1,326 the set holds.
using HandSet = std::array<std::array<bool, kDeckSize>, kDeckSize>;

bool holds(const HandSet& set, CardCode a, CardCode b) {
    return set[indexOf(a)][indexOf(b)];
}

// Whether the set holds every hand of two ranks with the given suitedness (a pair when equal).
bool holdsKind(const HandSet& set, Rank high, Rank low, bool suited) {
    for (Suit first = kHearts; first <= kSpades; ++first) {
        for (Suit second = kHearts; second <= kSpades; ++second) {
            if (high == low ? second <= first : (first == second) != suited) continue;
            if (!holds(set, makeCard(first, high), makeCard(second, low))) return false;
        }
    }
    return true;
}

// The three ways to name kinds of one first rank: suited, offsuit, or both at once.
enum Form : std::size_t { kSuited, kOffsuit, kBoth, kForms };

// An item of kinds of one first rank: the second ranks from `low` to `high` in one form.
struct Run {
    Form form;
    Rank low;
    Rank high;
};

// The text of a run of the first rank `first`: one kind ("KQs"), a plus that reaches the rank
// below the first ("K9s+"), or a span ("KJs-K9s").
std::string textOfRun(Rank first, const Run& run) {
    const std::string suffix = run.form == kSuited ? "s" : run.form == kOffsuit ? "o" : "";
    const auto kind = [&](Rank second) {
        return std::string{rankCharacter(first), rankCharacter(second)} + suffix;
    };
    if (run.low == run.high) return kind(run.low);
    if (run.high == first - 1) return kind(run.low) + "+";
    return kind(run.high) + "-" + kind(run.low);
}

// The characters of a run's text and the comma after it, by whether it holds more than one
// kind and whether it reaches the rank below the first.
std::size_t costOfRun(Form form, bool several, bool reachesTop) {
    const std::size_t kind = form == kBoth ? 2 : 3;
    if (!several) return kind + 1;
    return (reachesTop ? kind + 1 : 2 * kind + 1) + 1;
}

// The shortest runs that name exactly the whole suited kinds `suited` and offsuit kinds
// `offsuit` of the first rank, by second rank. A run of both forms may overlap one of a single
// form, as in K2s+,KT+. Found by a walk over the second ranks, upwards, that keeps for each form
// whether a run is open and whether it holds more than one kind.
std::vector<Run> shortestRuns(Rank first, const std::array<bool, kAce + 1>& suited,
                              const std::array<bool, kAce + 1>& offsuit) {
    // A form's state: 0 no open run, 1 a run of one kind, 2 of several; three forms make 27.
    constexpr std::size_t kStates = 27;
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const auto stateOf = [](std::size_t f, std::size_t state) {
        return state / (f == 0 ? 1 : f == 1 ? 3 : 9) % 3;
    };
    struct Step {
        std::size_t cost = kNone;
        std::size_t from = 0;
        std::size_t taken = 0;  // the forms whose run holds this rank, a bit each
    };
    const std::size_t ranks = static_cast<std::size_t>(first - kTwo);
    std::vector<std::array<Step, kStates>> steps(ranks + 1);
    steps[0][0].cost = 0;
    // The cost of the runs that close when a form's state goes from `before` to out.
    const auto closing = [&](std::size_t before, std::size_t taken, bool atTop) {
        std::size_t cost = 0;
        for (std::size_t f = 0; f < kForms; ++f) {
            const std::size_t state = stateOf(f, before);
            if (state != 0 && (taken >> f & 1U) == 0)
                cost += costOfRun(static_cast<Form>(f), state == 2, atTop);
        }
        return cost;
    };
    for (std::size_t i = 0; i < ranks; ++i) {
        const Rank second = kTwo + static_cast<Rank>(i);
        const bool s = suited[static_cast<std::size_t>(second)];
        const bool o = offsuit[static_cast<std::size_t>(second)];
        for (std::size_t before = 0; before < kStates; ++before) {
            if (steps[i][before].cost == kNone) continue;
            for (std::size_t taken = 0; taken < 8; ++taken) {
                const bool takesS = (taken & 1U) != 0;
                const bool takesO = (taken & 2U) != 0;
                const bool takesBoth = (taken & 4U) != 0;
                if ((takesS && !s) || (takesO && !o) || (takesBoth && !(s && o))) continue;
                if ((s && !takesS && !takesBoth) || (o && !takesO && !takesBoth)) continue;
                std::size_t after = 0;
                for (std::size_t f = 0, scale = 1; f < kForms; ++f, scale *= 3) {
                    if ((taken >> f & 1U) != 0) after += scale * (stateOf(f, before) == 0 ? 1 : 2);
                }
                const std::size_t cost = steps[i][before].cost + closing(before, taken, false);
                Step& next = steps[i + 1][after];
                if (cost < next.cost) next = {cost, before, taken};
            }
        }
    }
    std::size_t best = 0;
    std::size_t bestCost = kNone;
    for (std::size_t state = 0; state < kStates; ++state) {
        if (steps[ranks][state].cost == kNone) continue;
        const std::size_t cost = steps[ranks][state].cost + closing(state, 0, true);
        if (cost < bestCost) {
            bestCost = cost;
            best = state;
        }
    }
    // Back from the top: each form's run is open from where it is first taken to its top.
    std::vector<Run> runs;
    std::array<Rank, kForms> top{};
    std::size_t state = best;
    for (std::size_t i = ranks; i > 0; --i) {
        const Step& step = steps[i][state];
        const Rank second = kTwo + static_cast<Rank>(i - 1);
        for (std::size_t f = 0; f < kForms; ++f) {
            if ((step.taken >> f & 1U) == 0) continue;
            const bool openAbove = top[f] != 0;
            if (!openAbove) top[f] = second;
            if (stateOf(f, step.from) == 0) {
                runs.push_back({static_cast<Form>(f), second, top[f]});
                top[f] = 0;
            }
        }
        state = step.from;
    }
    return runs;
}

}  // namespace

std::string rangeText(const std::vector<HoleCards>& hands) {
    HandSet set{};
    std::size_t count = 0;
    for (const HoleCards& hand : hands) {
        const HoleCards ordered = holeCardsInRangeOrder(hand[0], hand[1]);
        bool& held = set[indexOf(ordered[0])][indexOf(ordered[1])];
        count += held ? 0 : 1;
        held = true;
    }
    if (count == kAllHands) return "random";
    std::vector<std::string> items;
    std::vector<HoleCards> singles;
    // The pairs, from the aces down: runs of whole pairs, the rest hand by hand.
    for (Rank rank = kAce; rank >= kTwo;) {
        if (!holdsKind(set, rank, rank, false)) {
            --rank;
            continue;
        }
        Rank low = rank;
        while (low > kTwo && holdsKind(set, low - 1, low - 1, false)) --low;
        const std::string high(2, rankCharacter(rank));
        const std::string bottom(2, rankCharacter(low));
        items.push_back(low == rank ? high : rank == kAce ? bottom + "+" : high + "-" + bottom);
        rank = low - 1;
    }
    for (Rank first = kAce; first > kTwo; --first) {
        std::array<bool, kAce + 1> suited{};
        std::array<bool, kAce + 1> offsuit{};
        for (Rank second = kTwo; second < first; ++second) {
            suited[static_cast<std::size_t>(second)] = holdsKind(set, first, second, true);
            offsuit[static_cast<std::size_t>(second)] = holdsKind(set, first, second, false);
        }
        std::vector<Run> runs = shortestRuns(first, suited, offsuit);
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
            return a.high != b.high ? a.high > b.high : a.form > b.form;
        });
        for (const Run& run : runs) items.push_back(textOfRun(first, run));
    }
    // The hands of kinds the set does not hold whole, in the range's order.
    for (CardCode a : kAllCards) {
        for (CardCode b : kAllCards) {
            if (a == b || !holds(set, a, b)) continue;
            const HoleCards hand = holeCardsInRangeOrder(a, b);
            if (hand[0] != a) continue;
            const bool pair = rankOf(a) == rankOf(b);
            if (!holdsKind(set, rankOf(a), rankOf(b), !pair && suitOf(a) == suitOf(b)))
                singles.push_back(hand);
        }
    }
    std::sort(singles.begin(), singles.end());
    for (const HoleCards& hand : singles) items.push_back(textOfHoleCards(hand));
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

}  // namespace holdem
