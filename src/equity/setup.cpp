// The inputs of an equity calculation checked and laid out for counting.
#include "setup.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "holdem/cards/card_text.h"
#include "holdem/equity/equity.h"
#include "holdem/eval/strength.h"
#include "weight_text.h"

namespace holdem::equity {

namespace {

[[noreturn]] void refuse(const std::string& why) {
    throw std::invalid_argument("equity: " + why);
}

std::string nameOf(CardCode card) {
    return isValidCard(card) ? textOfCard(card) : std::to_string(card);
}

std::string playerName(std::size_t seat) {
    return "player " + std::to_string(seat + 1);
}

// The hand in the order of HoleCards, refused when it is not two distinct cards.
HoleCards checkedHand(std::size_t seat, const HoleCards& hand) {
    try {
        return holeCardsInRangeOrder(hand[0], hand[1]);
    } catch (const std::invalid_argument& error) {
        refuse(playerName(seat) + ": " + error.what());
    }
}

// Adds a card to the known set, refusing one that is not a card or is known already.
void addKnown(CardCode card, CardSet& known) {
    if (!isValidCard(card)) refuse(std::to_string(card) + " is not a card code");
    if (holdsCard(known, card)) refuse("the card " + nameOf(card) + " is given twice");
    known = withCard(known, card);
}

// True when the seats from `seat` on can each take a hand that shares no card with `used`.
// `failed` holds, by seat, the sets of cards already found to leave no deal, so that ranges that
// clash do not send the search over every partial deal again.
bool canDeal(const std::vector<const Seat*>& seats, std::size_t seat, CardSet used,
             std::vector<std::unordered_set<CardSet>>& failed) {
    if (seat == seats.size()) return true;
    if (failed[seat].contains(used)) return false;
    const bool dealt = std::any_of(
        seats[seat]->partials.begin(), seats[seat]->partials.end(), [&](const PartialHand& hand) {
            return (hand.cards & used) == 0 && canDeal(seats, seat + 1, used | hand.cards, failed);
        });
    if (!dealt) failed[seat].insert(used);
    return dealt;
}

// The cards of a player with one hand are known too, and may be given only once: by seat, the
// cards of its one hand, or none for a range of more.
std::vector<CardSet> oneHandCardsOf(const std::vector<std::vector<WeightedHand>>& ranges,
                                    CardSet known) {
    std::vector<CardSet> cards(ranges.size());
    for (std::size_t seat = 0; seat < ranges.size(); ++seat) {
        if (ranges[seat].empty()) refuse(playerName(seat) + " has an empty range");
        if (ranges[seat].size() != 1 || ranges[seat][0].weight == 0) continue;
        for (CardCode card : checkedHand(seat, ranges[seat][0].cards)) {
            addKnown(card, known);
            cards[seat] = withCard(cards[seat], card);
        }
    }
    return cards;
}

// The weights of a seat's hands relative to the greatest, and whether they are of more than one.
void weighSeat(Seat& seat) {
    const double greatest = *std::max_element(seat.weights.begin(), seat.weights.end());
    for (const double weight : seat.weights) {
        seat.relative.push_back(weight / greatest);
        seat.weighted = seat.weighted || weight != greatest;
    }
}

// The seat of a range: its hands of a weight above 0 that share no card with `known`, the board,
// the dead cards and the other players' single hands.
Seat seatOf(std::size_t seat, const std::vector<WeightedHand>& range, CardSet known) {
    Seat out;
    std::vector<CardSet> seen;
    for (const WeightedHand& hand : range) {
        const HoleCards cards = checkedHand(seat, hand.cards);
        if (!isWeight(hand.weight))
            refuse(playerName(seat) + "'s range gives " + textOfHoleCards(cards) + " the weight " +
                   textOfWeight(hand.weight) + ", not one from 0 to 1");
        const PartialHand partial = withCard(withCard(PartialHand{}, cards[0]), cards[1]);
        if (std::find(seen.begin(), seen.end(), partial.cards) != seen.end())
            refuse(playerName(seat) + "'s range holds " + textOfHoleCards(cards) + " twice");
        seen.push_back(partial.cards);
        if ((partial.cards & known) != 0 || hand.weight == 0) continue;
        out.hands.push_back(cards);
        out.weights.push_back(hand.weight);
        out.partials.push_back(partial);
    }
    if (out.hands.empty())
        refuse(playerName(seat) +
               "'s range has no hand left once the board, the dead cards, the other players' "
               "single hands and the hands of weight 0 are out");
    weighSeat(out);
    return out;
}

// Refuses ranges that leave no deal, or too few cards to complete the board.
void checkDealsExist(const Setup& setup) {
    std::vector<const Seat*> bySize;
    for (const Seat& seat : setup.seats) bySize.push_back(&seat);
    std::stable_sort(bySize.begin(), bySize.end(), [](const Seat* a, const Seat* b) {
        return a->hands.size() < b->hands.size();
    });
    std::vector<std::unordered_set<CardSet>> failed(bySize.size());
    if (!canDeal(bySize, 0, setup.known, failed))
        refuse("the ranges leave no deal without a shared card");
    const auto left = kDeckSize - cardCount(setup.known) - 2 * static_cast<int>(setup.seats.size());
    if (left < setup.missing)
        refuse("too few cards are left to complete the board once the players hold theirs");
}

}  // namespace

Setup makeSetup(const std::vector<std::vector<WeightedHand>>& ranges,
                std::span<const CardCode> board, std::span<const CardCode> dead) {
    if (ranges.size() < kMinPlayers || ranges.size() > kMaxPlayers)
        refuse(std::to_string(ranges.size()) + " players: from " + std::to_string(kMinPlayers) +
               " to " + std::to_string(kMaxPlayers) + " can play");
    if (board.size() > kBestHandCards)
        refuse(std::to_string(board.size()) + " board cards: a board holds at most " +
               std::to_string(kBestHandCards));
    Setup setup;
    for (CardCode card : board) {
        addKnown(card, setup.known);
        setup.board = withCard(setup.board, card);
    }
    for (CardCode card : dead) addKnown(card, setup.known);
    setup.missing = kBestHandCards - static_cast<int>(board.size());
    const std::vector<CardSet> oneHand = oneHandCardsOf(ranges, setup.known);
    for (std::size_t seat = 0; seat < ranges.size(); ++seat) {
        CardSet out = setup.known;
        for (std::size_t other = 0; other < ranges.size(); ++other)
            out |= other != seat ? oneHand[other] : 0;
        setup.seats.push_back(seatOf(seat, ranges[seat], out));
        setup.seats.back().firstTally = setup.handCount;
        setup.handCount += setup.seats.back().hands.size();
        setup.weighted = setup.weighted || setup.seats.back().weighted;
    }
    checkDealsExist(setup);
    return setup;
}

std::vector<std::vector<WeightedHand>> withWeightOne(
    const std::vector<std::vector<HoleCards>>& ranges) {
    std::vector<std::vector<WeightedHand>> weighted(ranges.size());
    for (std::size_t seat = 0; seat < ranges.size(); ++seat) {
        weighted[seat].reserve(ranges[seat].size());
        for (const HoleCards& hand : ranges[seat]) weighted[seat].push_back({hand, 1});
    }
    return weighted;
}

}  // namespace holdem::equity
