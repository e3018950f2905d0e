// The shortest range text of a set of hands and their weights: the hands of each weight as whole
// kinds joined into pluses and spans, the rest written hand by hand.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hand_kinds.h"
#include "holdem/cards/card_text.h"
#include "holdem/equity/range.h"
#include "weight_text.h"

namespace holdem {

namespace {

using equity::cardPlaceOf;
using equity::HandSet;

char rankCharacter(Rank rank) {
    return kRankCharacters[static_cast<std::size_t>(rank - kTwo)];
}

bool holds(const HandSet& set, CardCode a, CardCode b) {
    return set[cardPlaceOf(a)][cardPlaceOf(b)];
}

// Whether the set holds every hand of two ranks with the given suitedness (a pair when equal).
bool holdsKind(const HandSet& set, Rank high, Rank low, bool suited) {
    using equity::Suitedness;
    const Suitedness suitedness = high == low ? Suitedness::Any
                                  : suited    ? Suitedness::Suited
                                              : Suitedness::Offsuit;
    std::vector<HoleCards> hands;
    equity::addHands({high, low, suitedness}, hands);
    return std::all_of(hands.begin(), hands.end(),
                       [&](const HoleCards& hand) { return holds(set, hand[0], hand[1]); });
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

// The walk over the second ranks that finds the shortest runs: for each of the three forms, its
// state is whether a run is open and whether it holds more than one kind (0, 1 or 2), and the
// three make one number from 0 to 26.
constexpr std::size_t kStates = 27;
constexpr std::size_t kChoices = 8;  // which forms' runs hold a second rank, a bit each
constexpr std::size_t kNoCost = std::numeric_limits<std::size_t>::max();
constexpr std::array<std::size_t, kForms> kStateScale = {1, 3, 9};

std::size_t formState(std::size_t state, std::size_t form) {
    return state / kStateScale[form] % 3;
}

bool takes(std::size_t choice, std::size_t form) {
    return (choice >> form & 1U) != 0;
}

// Whether a choice names exactly the kinds of a second rank: every form it takes is held, and
// each kind held is named by its own form or by both.
bool fits(std::size_t choice, bool suited, bool offsuit) {
    if ((takes(choice, kSuited) && !suited) || (takes(choice, kOffsuit) && !offsuit)) return false;
    if (takes(choice, kBoth) && !(suited && offsuit)) return false;
    return (!suited || takes(choice, kSuited) || takes(choice, kBoth)) &&
           (!offsuit || takes(choice, kOffsuit) || takes(choice, kBoth));
}

// The state after a choice: a run taken goes on, or opens, and a run not taken closes.
std::size_t stateAfter(std::size_t before, std::size_t choice) {
    std::size_t after = 0;
    for (std::size_t form = 0; form < kForms; ++form) {
        if (takes(choice, form))
            after += kStateScale[form] * (formState(before, form) == 0 ? 1 : 2);
    }
    return after;
}

// The characters of the runs that a choice closes.
std::size_t closingCost(std::size_t before, std::size_t choice, bool atTop) {
    std::size_t cost = 0;
    for (std::size_t form = 0; form < kForms; ++form) {
        const std::size_t state = formState(before, form);
        if (state != 0 && !takes(choice, form))
            cost += costOfRun(static_cast<Form>(form), state == 2, atTop);
    }
    return cost;
}

// The cheapest way to each state after each second rank, and the step that led there.
struct Step {
    std::size_t cost = kNoCost;
    std::size_t from = 0;
    std::size_t choice = 0;
};
using Steps = std::vector<std::array<Step, kStates>>;

Steps walk(Rank first, const std::array<bool, kAce + 1>& suited,
           const std::array<bool, kAce + 1>& offsuit) {
    const auto ranks = static_cast<std::size_t>(first - kTwo);
    Steps steps(ranks + 1);
    steps[0][0].cost = 0;
    for (std::size_t i = 0; i < ranks; ++i) {
        const auto second = static_cast<std::size_t>(kTwo) + i;
        for (std::size_t before = 0; before < kStates; ++before) {
            if (steps[i][before].cost == kNoCost) continue;
            for (std::size_t choice = 0; choice < kChoices; ++choice) {
                if (!fits(choice, suited[second], offsuit[second])) continue;
                const std::size_t cost = steps[i][before].cost + closingCost(before, choice, false);
                Step& next = steps[i + 1][stateAfter(before, choice)];
                if (cost < next.cost) next = {cost, before, choice};
            }
        }
    }
    return steps;
}

// The runs of the cheapest walk, read back from the top: a form's run goes from where its state
// before was 0 up to where it was last taken.
std::vector<Run> runsOf(const Steps& steps) {
    const std::size_t ranks = steps.size() - 1;
    std::size_t state = 0;
    std::size_t best = kNoCost;
    for (std::size_t end = 0; end < kStates; ++end) {
        if (steps[ranks][end].cost == kNoCost) continue;
        const std::size_t cost = steps[ranks][end].cost + closingCost(end, 0, true);
        if (cost < best) {
            best = cost;
            state = end;
        }
    }
    std::vector<Run> runs;
    std::array<Rank, kForms> top{};
    for (std::size_t i = ranks; i > 0; --i) {
        const Step& step = steps[i][state];
        const Rank second = kTwo + static_cast<Rank>(i - 1);
        for (std::size_t form = 0; form < kForms; ++form) {
            if (!takes(step.choice, form)) continue;
            if (top[form] == 0) top[form] = second;
            if (formState(step.from, form) == 0) {
                runs.push_back({static_cast<Form>(form), second, top[form]});
                top[form] = 0;
            }
        }
        state = step.from;
    }
    return runs;
}

// The shortest runs that name exactly the whole suited kinds `suited` and offsuit kinds
// `offsuit` of the first rank, by second rank. A run of both forms may overlap one of a single
// form, as in KT+,K2s+.
std::vector<Run> shortestRuns(Rank first, const std::array<bool, kAce + 1>& suited,
                              const std::array<bool, kAce + 1>& offsuit) {
    return runsOf(walk(first, suited, offsuit));
}

// The items of the whole pairs, from the aces down: runs of pairs as pluses and spans.
void addPairItems(const HandSet& set, std::vector<std::string>& items) {
    for (Rank rank = kAce; rank >= kTwo;) {
        if (!holdsKind(set, rank, rank, false)) {
            --rank;
            continue;
        }
        Rank low = rank;
        while (low > kTwo && holdsKind(set, low - 1, low - 1, false)) --low;
        std::string item(2, rankCharacter(rank));
        if (low != rank && rank == kAce) {
            item = std::string(2, rankCharacter(low)) + '+';
        } else if (low != rank) {
            item += '-';
            item.append(2, rankCharacter(low));
        }
        items.push_back(item);
        rank = low - 1;
    }
}

// The items of the whole kinds of one first rank, the highest second ranks first.
void addKindItems(const HandSet& set, Rank first, std::vector<std::string>& items) {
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

// The items of the hands of kinds that the set does not hold whole, in the range's order.
void addSingleItems(const HandSet& set, std::vector<std::string>& items) {
    std::vector<HoleCards> singles;
    for (CardCode a : kAllCards) {
        for (CardCode b : kAllCards) {
            if (a == b || !holds(set, a, b) || holeCardsInRangeOrder(a, b)[0] != a) continue;
            const bool pair = rankOf(a) == rankOf(b);
            if (!holdsKind(set, rankOf(a), rankOf(b), !pair && suitOf(a) == suitOf(b)))
                singles.push_back({a, b});
        }
    }
    std::sort(singles.begin(), singles.end());
    for (const HoleCards& hand : singles) items.push_back(textOfHoleCards(hand));
}

// The items that name exactly the hands of a set of `count` hands.
std::vector<std::string> itemsOf(const HandSet& set, std::size_t count) {
    if (count == equity::kAllHands) return {"random"};
    std::vector<std::string> items;
    addPairItems(set, items);
    for (Rank first = kAce; first > kTwo; --first) addKindItems(set, first, items);
    addSingleItems(set, items);
    return items;
}

// The hands of one weight, as a set.
struct HandsOfWeight {
    std::unique_ptr<HandSet> set = std::make_unique<HandSet>();
    std::size_t count = 0;
};

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ',';
        text += item;
    }
    return text;
}

}  // namespace

std::string rangeText(const std::vector<WeightedHand>& hands) {
    // By weight, the greatest first; each hand's weight by its cards, to find a second one.
    std::map<double, HandsOfWeight, std::greater<>> byWeight;
    std::map<HoleCards, double> weightOfHand;
    for (const WeightedHand& hand : hands) {
        const HoleCards ordered = holeCardsInRangeOrder(hand.cards[0], hand.cards[1]);
        if (!equity::isWeight(hand.weight))
            throw std::invalid_argument("rangeText: " + textOfHoleCards(ordered) +
                                        " has the weight " + equity::textOfWeight(hand.weight) +
                                        ", not one from 0 to 1");
        const auto [at, first] = weightOfHand.emplace(ordered, hand.weight);
        if (!first && at->second != hand.weight)
            throw std::invalid_argument(
                "rangeText: " + textOfHoleCards(ordered) + " is given two weights, " +
                equity::textOfWeight(at->second) + " and " + equity::textOfWeight(hand.weight));
        if (!first || hand.weight == 0) continue;
        HandsOfWeight& ofWeight = byWeight[hand.weight];
        (*ofWeight.set)[cardPlaceOf(ordered[0])][cardPlaceOf(ordered[1])] = true;
        ++ofWeight.count;
    }
    std::vector<std::string> items;
    for (const auto& [weight, ofWeight] : byWeight) {
        std::vector<std::string> ofItems = itemsOf(*ofWeight.set, ofWeight.count);
        if (weight == 1) {
            items.insert(items.end(), ofItems.begin(), ofItems.end());
        } else if (ofItems.size() == 1) {
            items.push_back(ofItems[0] + ':' + equity::textOfWeight(weight));
        } else {
            items.push_back(equity::textOfWeight(weight) + '(' + joined(ofItems) + ')');
        }
    }
    return joined(items);
}

std::string rangeText(const std::vector<HoleCards>& hands) {
    std::vector<WeightedHand> weighted;
    weighted.reserve(hands.size());
    for (const HoleCards& hand : hands) weighted.emplace_back(hand, 1);
    return rangeText(weighted);
}

}  // namespace holdem
