// The range parser: each item of the text becomes the hands it names.
#include "holdem/equity/range.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hand_kinds.h"
#include "holdem/cards/card_text.h"
#include "kind_equity.h"
#include "weight_text.h"

namespace holdem {

namespace {

using equity::addHands;
using equity::HandKind;
using equity::kindOf;
using equity::Suitedness;

// Every hand of two given ranks with the given suitedness (a pair when the ranks are equal).
void addHands(Rank high, Rank low, Suitedness suitedness, std::vector<HoleCards>& hands) {
    addHands(HandKind{high, low, suitedness}, hands);
}

constexpr std::string_view kClassHelp =
    "is not a hand: write AA, AKs, AKo, AK, QQ+, A2s+, 99-66, KQs-K9s, AhKh or random";

// The most characters of the text, and of an item, that a message quotes: a text of any length
// gives a message of bounded length.
constexpr std::size_t kMostQuotedText = 60;
constexpr std::size_t kMostQuotedItem = 24;

// At most `most` characters of the text, those around `at` when it is longer, marked where cut.
std::string excerptOf(std::string_view text, std::size_t at, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    const std::size_t first = std::min(at > most / 2 ? at - most / 2 : 0, text.size() - most);
    return (first > 0 ? "..." : "") + std::string(text.substr(first, most)) +
           (first + most < text.size() ? "..." : "");
}

// An item of the text, found at position `at` of it, for the messages that refuse it.
struct Item {
    std::string_view text;
    std::size_t at;
    std::string_view item;

    [[noreturn]] void refuse(std::string_view why) const {
        throw std::invalid_argument("range \"" + excerptOf(text, at, kMostQuotedText) + "\": \"" +
                                    excerptOf(item, 0, kMostQuotedItem) + "\" at character " +
                                    std::to_string(at + 1) + " " + std::string(why));
    }
};

void addEveryHand(std::vector<HoleCards>& hands) {
    for (std::size_t i = 0; i < kAllCards.size(); ++i) {
        for (std::size_t j = i + 1; j < kAllCards.size(); ++j)
            hands.push_back(holeCardsInRangeOrder(kAllCards[i], kAllCards[j]));
    }
}

// Whether an item is written as cards are, a rank and then a suit ("AhKh", "Ah Kh", "10h9h"),
// rather than as kinds of hand, whose second character is a rank.
bool isWrittenAsCards(std::string_view item) {
    return (item.size() >= 2 && suitOfCharacter(item[1]) != 0) || item.starts_with("10");
}

// Two cards such as "AhKh" or "Ah Kh".
void addOneHand(const Item& item, std::vector<HoleCards>& hands) {
    std::vector<CardCode> cards;
    try {
        cards = cardsOfText(item.item);
    } catch (const std::invalid_argument& error) {
        item.refuse(std::string("is not two cards such as AhKh: ") + error.what());
    }
    if (cards.size() != 2) item.refuse("is not two cards such as AhKh");
    hands.push_back(holeCardsInRangeOrder(cards[0], cards[1]));
}

// Two kinds joined by a dash: pairs such as "99-66", or such as "KQs-K9s" with one first rank.
void addSpan(const Item& item, std::size_t dash, std::vector<HoleCards>& hands) {
    const HandKind from = kindOf(item.item.substr(0, dash));
    const HandKind to = kindOf(item.item.substr(dash + 1));
    if (from.high == 0 || to.high == 0) item.refuse(kClassHelp);
    if (from.suitedness != to.suitedness) item.refuse("joins hands of different suitedness");
    if (from.high == from.low && to.high == to.low) {
        for (Rank r = std::min(from.high, to.high); r <= std::max(from.high, to.high); ++r)
            addHands(r, r, Suitedness::Any, hands);
        return;
    }
    if (from.high != to.high || from.high == from.low || to.high == to.low)
        item.refuse("must keep its first rank, as in KQs-K9s, or join pairs");
    for (Rank r = std::min(from.low, to.low); r <= std::max(from.low, to.low); ++r)
        addHands(from.high, r, from.suitedness, hands);
}

// A kind such as "AKs", or with a plus such as "QQ+" or "A2s+".
void addClass(const Item& item, std::vector<HoleCards>& hands) {
    const bool plus = item.item.back() == '+';
    const HandKind c = kindOf(plus ? item.item.substr(0, item.item.size() - 1) : item.item);
    if (c.high == 0) item.refuse(kClassHelp);
    if (!plus) {
        addHands(c.high, c.low, c.suitedness, hands);
    } else if (c.high == c.low) {
        for (Rank r = c.high; r <= kAce; ++r) addHands(r, r, Suitedness::Any, hands);
    } else {
        for (Rank r = c.low; r < c.high; ++r) addHands(c.high, r, c.suitedness, hands);
    }
}

// A percentage's number, such as "15" or "12.5", in units of 1/kPercentScale of a percent, above
// 0 and at most 100; 0 for any other text.
constexpr std::uint64_t kPercentScale = 10'000;
constexpr std::size_t kMostPercentFigures = 4;

std::uint64_t percentOf(std::string_view number) {
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point < number.size() ? number.substr(point + 1) : "";
    if (whole.empty() || whole.size() > 3 || fraction.size() > kMostPercentFigures ||
        (point < number.size() && fraction.empty()))
        return 0;
    std::uint64_t value = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    std::uint64_t scale = kPercentScale;
    value *= scale;
    for (const char c : fraction) {
        if (c < '0' || c > '9') return 0;
        scale /= 10;
        value += static_cast<std::uint64_t>(c - '0') * scale;
    }
    return value <= 100 * kPercentScale ? value : 0;
}

// How many kinds, strongest first, make the smallest run of whole kinds whose hands reach the
// percentage of all 1,326.
std::size_t kindsReaching(std::uint64_t percent) {
    std::uint64_t hands = 0;
    std::size_t kinds = 0;
    std::vector<HoleCards> ofKind;
    while (hands * 100 * kPercentScale < percent * equity::kAllHands) {
        ofKind.clear();
        addHands(kindOf(equity::kindsByStrength()[kinds++].kind), ofKind);
        hands += ofKind.size();
    }
    return kinds;
}

// The strongest kinds up to a percentage of all hands ("15%"), or those between two ("5%-15%").
void addPercentage(const Item& item, std::vector<HoleCards>& hands) {
    constexpr std::string_view kHelp = "is not a percentage of hands such as 15% or 5%-15%";
    const std::size_t dash = item.item.find('-');
    const std::string_view upper =
        dash == std::string_view::npos ? item.item : item.item.substr(dash + 1);
    const std::string_view lower =
        dash == std::string_view::npos ? std::string_view{} : item.item.substr(0, dash);
    if (upper.size() < 2 || upper.back() != '%' ||
        (dash != std::string_view::npos && (lower.size() < 2 || lower.back() != '%')))
        item.refuse(kHelp);
    const std::uint64_t to = percentOf(upper.substr(0, upper.size() - 1));
    const std::uint64_t from =
        dash == std::string_view::npos ? 0 : percentOf(lower.substr(0, lower.size() - 1));
    if (to == 0 || (dash != std::string_view::npos && from == 0))
        item.refuse(std::string(kHelp) + ", above 0% and at most 100%");
    if (dash != std::string_view::npos && from >= to)
        item.refuse("must go from a smaller percentage to a greater one");
    const std::size_t first = from == 0 ? 0 : kindsReaching(from);
    const std::size_t end = kindsReaching(to);
    if (first == end) item.refuse("holds no whole kind of hand: widen it");
    for (std::size_t k = first; k < end; ++k) {
        addHands(kindOf(equity::kindsByStrength()[k].kind), hands);
    }
}

// Adds the hands of one item of the text.
void addItem(const Item& item, std::vector<HoleCards>& hands) {
    if (item.item.empty()) item.refuse("is empty: a comma must stand between two hands");
    if (item.item == "random") {
        addEveryHand(hands);
    } else if (item.item.find('%') != std::string_view::npos) {
        addPercentage(item, hands);
    } else if (isWrittenAsCards(item.item)) {
        addOneHand(item, hands);
    } else if (const auto dash = item.item.find('-'); dash != std::string_view::npos) {
        addSpan(item, dash, hands);
    } else {
        addClass(item, hands);
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The part of text[begin, end) without the blanks at its ends, as an item found in the text.
Item trimmed(std::string_view text, std::size_t begin, std::size_t end) {
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return {text, begin, text.substr(begin, end - begin)};
}

// The weight each hand has been given so far, by its cards' places; kUnnamed until an item names
// it.
constexpr double kUnnamed = -1;
using HandWeights = std::array<std::array<double, kDeckSize>, kDeckSize>;

// A range text as it is read: the hands named so far in their order and their weights, and the
// items taken, each with its weight.
struct Reading {
    std::string_view text;
    std::unique_ptr<HandWeights> weights;
    std::vector<HoleCards> hands;
    // An item met before with the same weight names no hand more: of the items, only the distinct
    // ones make their hands, so that time and memory grow with the text only, however often its
    // items repeat one another.
    std::set<std::pair<std::string_view, double>> taken;
    std::vector<HoleCards> ofItem;
};

// Gives the hands of an item without a weight of its own the weight `weight`.
void takeItem(Reading& reading, const Item& item, double weight) {
    if (!reading.taken.emplace(item.item, weight).second) return;
    reading.ofItem.clear();
    addItem(item, reading.ofItem);
    for (const HoleCards& hand : reading.ofItem) {
        double& given =
            (*reading.weights)[equity::cardPlaceOf(hand[0])][equity::cardPlaceOf(hand[1])];
        if (given == kUnnamed) {
            given = weight;
            reading.hands.push_back(hand);
        } else if (given != weight) {
            item.refuse("gives " + textOfHoleCards(hand) + " the weight " +
                        equity::textOfWeight(weight) + ", but an item before gave it " +
                        equity::textOfWeight(given));
        }
    }
}

// The weight of an item's number: a decimal from 0 to 1 ("0.5" of "AKs:0.5" or "0.5(AKs,AQs)"),
// or with `percentage` one from 0 to 100 ("50" of "AKs@50").
double weightOf(const Item& item, std::string_view number, bool percentage) {
    const std::optional<double> weight = equity::numberOfText(number, percentage ? 2 : 0);
    if (!weight) {
        item.refuse(percentage ? "has a weight that is not a percentage such as 50, from 0 to 100"
                               : "has a weight that is not a weight such as 0.5, from 0 to 1");
    }
    if (*weight > 1) item.refuse(percentage ? "has a weight above 100%" : "has a weight above 1");
    return *weight;
}

// An item with its weight, if it has one: "AKs:0.5" or "AKs@50".
void takeWeightedItem(Reading& reading, const Item& item) {
    const std::size_t mark = item.item.find_last_of(":@");
    if (mark == std::string_view::npos) {
        takeItem(reading, item, 1);
        return;
    }
    const Item number = trimmed(item.text, item.at + mark + 1, item.at + item.item.size());
    const double weight = weightOf(item, number.item, item.item[mark] == '@');
    takeItem(reading, trimmed(item.text, item.at, item.at + mark), weight);
}

// A group of items with one weight, "0.5(AKs,AQs)", whose items carry no weight of their own.
void takeGroup(Reading& reading, const Item& item, std::size_t open) {
    if (item.item.back() != ')')
        item.refuse("is not a weight and a group in parentheses, such as 0.5(AKs,AQs)");
    const double weight = weightOf(item, item.item.substr(0, open), false);
    const std::size_t end = item.at + item.item.size() - 1;
    std::size_t start = item.at + open + 1;
    while (true) {
        const std::size_t comma = std::min(item.text.find(',', start), end);
        const Item inner = trimmed(item.text, start, comma);
        if (inner.item.find_first_of("()") != std::string_view::npos)
            inner.refuse("is a group inside a group, which a range cannot hold");
        if (inner.item.find_first_of(":@") != std::string_view::npos)
            inner.refuse("has a weight of its own inside a group of one weight");
        takeItem(reading, inner, weight);
        if (comma == end) break;
        start = comma + 1;
    }
}

// One item of the text, from `begin` to the comma after it.
void takeTopItem(Reading& reading, std::size_t begin, std::size_t end) {
    const Item item = trimmed(reading.text, begin, end);
    const std::size_t open = item.item.find('(');
    if (open != std::string_view::npos) {
        takeGroup(reading, item, open);
    } else if (item.item.find(')') != std::string_view::npos) {
        item.refuse("closes a group with ) that no ( opened");
    } else {
        takeWeightedItem(reading, item);
    }
}

}  // namespace

HoleCards holeCardsInRangeOrder(CardCode first, CardCode second) {
    if (!isValidCard(first) || !isValidCard(second) || first == second)
        throw std::invalid_argument("hole cards " + std::to_string(first) + " and " +
                                    std::to_string(second) + " are not two distinct cards");
    const auto before = [](CardCode a, CardCode b) {
        return rankOf(a) != rankOf(b) ? rankOf(a) > rankOf(b) : suitOf(a) < suitOf(b);
    };
    return before(first, second) ? HoleCards{first, second} : HoleCards{second, first};
}

std::string textOfHoleCards(HoleCards cards) {
    const HoleCards ordered = holeCardsInRangeOrder(cards[0], cards[1]);
    return textOfCard(ordered[0]) + textOfCard(ordered[1]);
}

std::vector<WeightedHand> parseWeightedRange(std::string_view text) {
    // The weights of every hand live on the heap, as a parse may run on a small stack.
    Reading reading{text, std::make_unique<HandWeights>(), {}, {}, {}};
    for (auto& row : *reading.weights) row.fill(kUnnamed);
    // Items are parted by the commas outside parentheses.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == ',' && depth == 0)) {
            takeTopItem(reading, start, i);
            start = i + 1;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        }
    }
    std::vector<WeightedHand> hands;
    for (const HoleCards& hand : reading.hands) {
        const double weight =
            (*reading.weights)[equity::cardPlaceOf(hand[0])][equity::cardPlaceOf(hand[1])];
        if (weight > 0) hands.emplace_back(hand, weight);
    }
    if (hands.empty()) {
        throw std::invalid_argument("range \"" + excerptOf(text, 0, kMostQuotedText) +
                                    "\" gives every hand the weight 0, which leaves none");
    }
    std::sort(hands.begin(), hands.end(),
              [](const WeightedHand& a, const WeightedHand& b) { return a.cards < b.cards; });
    return hands;
}

std::vector<HoleCards> parseRange(std::string_view text) {
    std::vector<HoleCards> hands;
    for (const WeightedHand& hand : parseWeightedRange(text)) {
        if (hand.weight != 1) {
            throw std::invalid_argument("range \"" + excerptOf(text, 0, kMostQuotedText) +
                                        "\" gives " + textOfHoleCards(hand.cards) + " the weight " +
                                        equity::textOfWeight(hand.weight) +
                                        ": read a range of weights with parseWeightedRange");
        }
        hands.push_back(hand.cards);
    }
    return hands;
}

}  // namespace holdem
