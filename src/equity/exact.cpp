// Exact equity. The deals of the players' hands fall into classes that differ only by a change of
// suits that leaves the board and the dead cards as they are; such deals have the same counts, so
// each class is counted once, for one of its deals, and its counts go to the hands of every deal
// in it. A deal is counted in two parts. The rank part takes every completion of the board by the
// multiset of its ranks, with the number of completions that have those ranks, as if no one made a
// flush: each player's strength is then that of the ranks alone. The flush part takes the
// completions on which some player makes a flush, by the cards they add of that suit and the
// multiset of the ranks of the others, and there adds the showdown as it is and takes away the
// one the rank part counted. Counts are kept modulo 2^64, so that a piece of the work may take
// away more than it adds: the sum of all pieces is exact.
#include "exact.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <mutex>
#include <optional>

#include "holdem/equity/threads.h"

namespace holdem::equity {

namespace {

// How many deals or classes are set up between two looks at the stop flag: a look costs little
// beside so many, and the flag is seen within a millisecond or so.
constexpr std::size_t kStopCheckInterval = 1'024;

// The count that takes one showdown away again, modulo 2^64.
constexpr std::uint64_t kTakeAway = ~std::uint64_t{0};

constexpr std::uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t result = 1;
    for (int i = 0; i < k; ++i)
        result = result * static_cast<std::uint64_t>(n - i) / static_cast<std::uint64_t>(i + 1);
    return result;
}

// The ways to take k of the n cards left of a rank, by n and k, for the rank multisets' inner
// loop.
inline constexpr auto kWaysToTake = [] {
    std::array<std::array<std::uint64_t, kBestHandCards + 1>, kSuits + 1> ways{};
    for (int n = 0; n <= kSuits; ++n) {
        for (int k = 0; k <= kBestHandCards; ++k)
            ways[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = binomial(n, k);
    }
    return ways;
}();

// A piece of work for one class of deals: the rank part of the completions whose lowest rank is
// `lowest` (0 when the board is complete), or the flush part in one suit of the completions whose
// lowest card of that suit has rank `lowest` (0: those that add none of it).
struct Piece {
    std::size_t dealClass = 0;
    bool flush = false;
    Suit suit = 0;
    Rank lowest = 0;
    // How many suits the flush part stands for: the suits that a change of suits keeping the
    // deal, the board and the dead cards as they are maps onto this one give the same counts.
    std::uint64_t times = 1;
};

// The places of a class's pieces: a rank part for each lowest rank, then a flush part for each
// suit and each lowest card of it or none. Not every place of every class holds a piece.
constexpr std::size_t kRankPlaces = kRanks;
constexpr std::size_t kFlushPlacesOfSuit = kRanks + 1;
constexpr std::size_t kPlacesOfClass = kRankPlaces + kSuits * kFlushPlacesOfSuit;

// Which pieces a class has, in a byte a suit: how many suits the flush part of the suit stands
// for, or 0 when it has none. Small, as a count holds one for every class at once.
using FlushTimes = std::array<std::uint8_t, kSuits>;

// Every deal of the setup, in the order of the seats' hands; false when the stop flag, when given,
// ended the search.
bool dealFrom(const Setup& setup, std::size_t seat, CardSet used, Deal& deal,
              std::vector<Deal>& deals, const EquityOptions& options) {
    if (seat == setup.seats.size()) {
        deals.push_back(deal);
        return deals.size() % kStopCheckInterval != 0 || !stopDuringSetUp(options);
    }
    const Seat& s = setup.seats[seat];
    for (std::size_t j = 0; j < s.partials.size(); ++j) {
        if ((s.partials[j].cards & used) != 0) continue;
        deal[seat] = static_cast<std::uint16_t>(j);
        if (!dealFrom(setup, seat + 1, used | s.partials[j].cards, deal, deals, options))
            return false;
    }
    return true;
}

// A suit changed.
inline Suit changed(const std::array<Suit, kSuits>& change, Suit suit) {
    return change[static_cast<std::size_t>(suit - kHearts)];
}

// A card with its suit changed.
inline CardCode changedCard(const std::array<Suit, kSuits>& change, CardCode card) {
    return makeCard(changed(change, suitOf(card)), rankOf(card));
}

// For each suit, the number of suits that the changes keeping the deal as it is map onto it if
// it is the least of them, and 0 if it is not.
std::array<std::uint64_t, kSuits> timesOfSuits(
    const Setup& setup, const Deal& deal, const std::vector<std::array<Suit, kSuits>>& changes) {
    std::array<Suit, kSuits> least = {kHearts, kClubs, kDiamonds, kSpades};
    for (const auto& change : changes) {
        bool keeps = true;
        for (std::size_t seat = 0; seat < setup.seats.size() && keeps; ++seat) {
            const HoleCards& hand = setup.seats[seat].hands[deal[seat]];
            keeps = holeCardsInRangeOrder(changedCard(change, hand[0]),
                                          changedCard(change, hand[1])) == hand;
        }
        if (!keeps) continue;
        for (Suit suit = kHearts; suit <= kSpades; ++suit) {
            auto& at = least[static_cast<std::size_t>(suit - kHearts)];
            at = std::min(at, changed(change, suit));
        }
    }
    // The changes that keep the deal form a group, so a suit's orbit is every suit whose least
    // image is the same.
    std::array<std::uint64_t, kSuits> times{};
    for (Suit suit = kHearts; suit <= kSpades; ++suit)
        ++times[static_cast<std::size_t>(least[static_cast<std::size_t>(suit - kHearts)] -
                                         kHearts)];
    return times;
}

// The key of a deal's class: the least, over the changes of suits, of its seats' cards changed.
using ClassKey = std::array<CardCode, static_cast<std::size_t>(2 * kMaxPlayers)>;

// A hash of a key, for the table of classes: FNV-1a over its codes.
std::size_t hashOf(const ClassKey& key) {
    std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
    for (const CardCode code : key)
        hash = (hash ^ static_cast<std::uint32_t>(code)) * 0x100'0000'01b3;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

ClassKey classKeyOf(const Setup& setup, const Deal& deal,
                    const std::vector<std::array<Suit, kSuits>>& changes) {
    ClassKey least{};
    bool first = true;
    for (const auto& change : changes) {
        ClassKey key{};
        for (std::size_t seat = 0; seat < setup.seats.size(); ++seat) {
            const HoleCards& hand = setup.seats[seat].hands[deal[seat]];
            const HoleCards moved =
                holeCardsInRangeOrder(changedCard(change, hand[0]), changedCard(change, hand[1]));
            key[2 * seat] = moved[0];
            key[2 * seat + 1] = moved[1];
        }
        if (first || key < least) least = key;
        first = false;
    }
    return least;
}

// The cards of a suit in a set, as a partial hand.
PartialHand suitedPartOf(CardSet cards, Suit suit) {
    PartialHand suited{};
    for (Rank rank = kTwo; rank <= kAce; ++rank) {
        const CardCode card = makeCard(suit, rank);
        if (holdsCard(cards, card)) suited = withCard(suited, card);
    }
    return suited;
}

// How many cards of a suit a set holds.
int cardsOfSuit(CardSet cards, Suit suit) {
    return std::popcount(suitRanksOf(cards, suit));
}

// The fewest cards of a suit that the board must add for some player of the deal to make a flush
// of it: five of the suit are needed among a player's seven cards.
int fewestForFlush(const Setup& setup, const Deal& deal, Suit suit) {
    int mostHeld = 0;
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat)
        mostHeld =
            std::max(mostHeld, cardsOfSuit(setup.seats[seat].partials[deal[seat]].cards, suit));
    return std::max(0, kBestHandCards - mostHeld - cardsOfSuit(setup.board.cards, suit));
}

// The flush parts of every class: of each suit that stands for others and in which a player can
// reach five. None once the stop flag, when given, is set.
std::vector<FlushTimes> flushTimesOf(const Setup& setup, const DealClasses& classes,
                                     const EquityOptions& options) {
    std::vector<FlushTimes> flushTimes(classes.standing.size());
    for (std::size_t c = 0; c < classes.standing.size(); ++c) {
        if (c % kStopCheckInterval == 0 && stopDuringSetUp(options)) return {};
        const Deal& deal = classes.deals[classes.standing[c]];
        const auto times = timesOfSuits(setup, deal, classes.changes);
        for (Suit suit = kHearts; suit <= kSpades; ++suit) {
            const auto at = static_cast<std::size_t>(suit - kHearts);
            if (fewestForFlush(setup, deal, suit) <= setup.missing)
                flushTimes[c][at] = static_cast<std::uint8_t>(times[at]);
        }
    }
    return flushTimes;
}

// The piece at a place of a class, or none: the rank part by the lowest rank (only one, of
// lowest rank 0, when the board is complete), and the flush part of each suit that has one.
std::optional<Piece> pieceAt(const Setup& setup, const FlushTimes& flushTimes,
                             std::size_t dealClass, std::size_t place) {
    if (place < kRankPlaces) {
        if (setup.missing == 0) {
            if (place != 0) return std::nullopt;
            return Piece{dealClass, false, 0, 0, 1};
        }
        return Piece{dealClass, false, 0, kTwo + static_cast<Rank>(place), 1};
    }
    const std::size_t flushPlace = place - kRankPlaces;
    const std::size_t suit = flushPlace / kFlushPlacesOfSuit;
    const std::size_t lowest = flushPlace % kFlushPlacesOfSuit;
    if (flushTimes[suit] == 0) return std::nullopt;
    return Piece{dealClass, true, kHearts + static_cast<Suit>(suit),
                 lowest == 0 ? 0 : kTwo + static_cast<Rank>(lowest - 1), flushTimes[suit]};
}

// How many pieces a class has.
std::size_t pieceCountOf(const Setup& setup, const FlushTimes& flushTimes) {
    std::size_t count = setup.missing == 0 ? 1 : kRankPlaces;
    for (const std::uint8_t times : flushTimes) count += times != 0 ? kFlushPlacesOfSuit : 0;
    return count;
}

// The deal that stands for a class, as one piece of it is counted: its setup, each seat's hole
// cards, the cards that no completion of the board can take, and where the class's counts go.
struct StandingDeal {
    const Setup& setup;
    const Deal& deal;
    std::array<PartialHand, kMaxPlayers> hole{};
    CardSet used = 0;
    Outcomes* into = nullptr;
};

StandingDeal standingDealOf(const Setup& setup, const Deal& deal, Outcomes* into) {
    StandingDeal standing{setup, deal, {}, setup.known, into};
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat) {
        standing.hole[seat] = setup.seats[seat].partials[deal[seat]];
        standing.used |= standing.hole[seat].cards;
    }
    return standing;
}

// The cards that a completion can take of each rank, by rank.
using CardsLeftOfRank = std::array<int, kAce + 1>;

// The cards left of each rank, leaving out those of `leftOut` unless it is 0.
CardsLeftOfRank cardsLeftOfRank(CardSet used, Suit leftOut) {
    CardsLeftOfRank left{};
    for (Rank rank = kTwo; rank <= kAce; ++rank) {
        for (Suit suit = kHearts; suit <= kSpades; ++suit)
            left[static_cast<std::size_t>(rank)] +=
                suit != leftOut && !holdsCard(used, makeCard(suit, rank)) ? 1 : 0;
    }
    return left;
}

// By seat, the strength of the flush that the board's cards chosen so far give it, or 0.
using FlushStrengths = std::array<std::uint32_t, kMaxPlayers>;

// What the multisets of ranks that complete a board are counted with: the standing deal, the
// cards left of each rank, and the flushes that the board's cards of a suit give.
struct RankCount {
    const StandingDeal& at;
    CardsLeftOfRank left;
    FlushStrengths flushes{};
};

// Every multiset of `missing` ranks from `rank` up of the cards count.left counts, added to
// `board`, taken as often as cards give it. A seat with a flush has that strength, every other
// the strength of its ranks; with a flush for anyone the showdown of ranks alone is taken away, as
// the rank part counted it.
void countRankMultisets(const RankCount& count, Rank rank, int missing, std::uint64_t ways,
                        PartialHand board) {
    const StandingDeal& at = count.at;
    const FlushStrengths& flushes = count.flushes;
    if (missing == 0) {
        const std::size_t seats = at.setup.seats.size();
        std::array<std::uint32_t, kMaxPlayers> strength;  // NOLINT: the first `seats` are set
        std::array<std::uint32_t, kMaxPlayers> rankOnly;  // NOLINT: the first `seats` are set
        bool anyFlush = false;
        for (std::size_t seat = 0; seat < seats; ++seat) {
            rankOnly[seat] = rankStrength(joined(board, at.hole[seat]));
            strength[seat] = flushes[seat] != 0 ? flushes[seat] : rankOnly[seat];
            anyFlush = anyFlush || flushes[seat] != 0;
        }
        at.into->settle(strength.data(), ways, nullptr);
        if (anyFlush) at.into->settle(rankOnly.data(), ways * kTakeAway, nullptr);
        return;
    }
    // The next rank taken, and how many of it.
    for (Rank next = rank; next <= kAce; ++next) {
        const int ofNext = count.left[static_cast<std::size_t>(next)];
        const auto& waysToTake = kWaysToTake[static_cast<std::size_t>(ofNext)];
        // Only the ranks of these cards count, so one card of the rank stands for all.
        const CardCode card = makeCard(kHearts, next);
        PartialHand more = board;
        for (int taken = 1; taken <= std::min(ofNext, missing); ++taken) {
            more = withCard(more, card);
            countRankMultisets(count, next + 1, missing - taken,
                               ways * waysToTake[static_cast<std::size_t>(taken)], more);
        }
    }
}

// The rank part for the completions whose lowest rank is `lowest` (0: the board is complete).
void countRanks(const StandingDeal& at, Rank lowest) {
    const RankCount count{at, cardsLeftOfRank(at.used, 0)};
    const Setup& setup = at.setup;
    if (lowest == 0) {
        countRankMultisets(count, kTwo, 0, 1, setup.board);
        return;
    }
    const int ofLowest = count.left[static_cast<std::size_t>(lowest)];
    PartialHand board = setup.board;
    for (int taken = 1; taken <= std::min(ofLowest, setup.missing); ++taken) {
        board = withCard(board, makeCard(kHearts, lowest));
        countRankMultisets(
            count, lowest + 1, setup.missing - taken,
            kWaysToTake[static_cast<std::size_t>(ofLowest)][static_cast<std::size_t>(taken)],
            board);
    }
}

// The flush part of one suit for a standing deal: each seat's cards of the suit, the cards left
// of each rank but those of the suit, and the cards of the suit left above the lowest one.
struct FlushPart {
    const StandingDeal& at;
    std::array<PartialHand, kMaxPlayers> suitedHole{};
    CardsLeftOfRank left{};
    std::array<CardCode, kRanks> suitedLeft{};
    std::size_t suitedLeftCount = 0;
    std::uint64_t times = 1;
};

// The board's cards of the suit are chosen: the flushes are known, and the other cards count by
// their ranks.
void countSuited(const FlushPart& part, const PartialHand& board, const PartialHand& suited,
                 int others) {
    RankCount count{part.at, part.left};
    for (std::size_t seat = 0; seat < part.at.setup.seats.size(); ++seat) {
        const PartialHand cards = joined(suited, part.suitedHole[seat]);
        if (cards.size >= kBestHandCards) count.flushes[seat] = handStrength(cards);
    }
    countRankMultisets(count, kTwo, others, part.times, board);
}

// Adds `more` further cards of the suit from part.suitedLeft[from] on.
void chooseSuited(const FlushPart& part, std::size_t from, int more, const PartialHand& board,
                  const PartialHand& suited, int others) {
    if (more == 0) {
        countSuited(part, board, suited, others);
        return;
    }
    for (std::size_t i = from; i + static_cast<std::size_t>(more) <= part.suitedLeftCount; ++i) {
        const CardCode card = part.suitedLeft[i];
        chooseSuited(part, i + 1, more - 1, withCard(board, card), withCard(suited, card), others);
    }
}

// The completions on which someone makes a flush of `suit` and whose lowest card of it has rank
// `lowest`.
void countFlushes(const StandingDeal& at, Suit suit, Rank lowest, std::uint64_t times) {
    const Setup& setup = at.setup;
    FlushPart part{at, {}, cardsLeftOfRank(at.used, suit), {}, 0, times};
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat)
        part.suitedHole[seat] = suitedPartOf(at.hole[seat].cards, suit);
    for (Rank rank = lowest + 1; lowest != 0 && rank <= kAce; ++rank) {
        if (!holdsCard(at.used, makeCard(suit, rank)))
            part.suitedLeft[part.suitedLeftCount++] = makeCard(suit, rank);
    }
    const PartialHand suitedBoard = suitedPartOf(setup.board.cards, suit);
    const int fewest = fewestForFlush(setup, at.deal, suit);
    if (lowest == 0) {
        if (fewest == 0) countSuited(part, setup.board, suitedBoard, setup.missing);
        return;
    }
    const CardCode lowestCard = makeCard(suit, lowest);
    if (holdsCard(at.used, lowestCard)) return;
    const PartialHand board = withCard(setup.board, lowestCard);
    const PartialHand suited = withCard(suitedBoard, lowestCard);
    for (int more = std::max(0, fewest - 1); more < setup.missing; ++more)
        chooseSuited(part, 0, more, board, suited, setup.missing - 1 - more);
}

// Counts one piece of a class, for the deal that stands for the class, into `into`.
void countPiece(const Setup& setup, const DealClasses& classes, const Piece& piece,
                Outcomes* into) {
    const StandingDeal at =
        standingDealOf(setup, classes.deals[classes.standing[piece.dealClass]], into);
    if (piece.flush) {
        countFlushes(at, piece.suit, piece.lowest, piece.times);
    } else {
        countRanks(at, piece.lowest);
    }
}

// Adds the counts of each whole class, by seat, to the hands of every deal in it. The weighted
// counts are added deal by deal in the deals' order, so that their sums of doubles are the same
// on any number of threads.
void addWholeClasses(const Setup& setup, const DealClasses& classes,
                     const std::vector<SeatCounts>& counts, const std::vector<bool>& whole,
                     Tally& total) {
    const std::size_t seats = setup.seats.size();
    for (std::size_t d = 0; d < classes.deals.size(); ++d) {
        const std::size_t c = classes.classOfDeal[d];
        if (!whole[c]) continue;
        const Deal& deal = classes.deals[d];
        double weight = 1;
        for (std::size_t seat = 0; seat < seats && setup.weighted; ++seat)
            weight *= setup.seats[seat].relative[deal[seat]];
        for (std::size_t seat = 0; seat < seats; ++seat) {
            const SeatCounts& counted = counts[c * seats + seat];
            const std::size_t hand = setup.seats[seat].firstTally + deal[seat];
            total.hands[hand].add(counted.pots);
            total.seats[seat].add(counted);
            if (!setup.weighted) continue;
            total.weightedHands[hand].add(counted.pots, weight);
            total.weightedSeats[seat].add(counted, weight);
        }
    }
}

}  // namespace

std::vector<std::array<Suit, kSuits>> suitChangesOf(const Setup& setup) {
    const CardSet dead = setup.known & ~setup.board.cards;
    std::array<Suit, kSuits> change = {kHearts, kClubs, kDiamonds, kSpades};
    std::vector<std::array<Suit, kSuits>> changes;
    const auto moved = [&](CardSet cards) {
        CardSet result = 0;
        for (CardCode card : kAllCards) {
            if (holdsCard(cards, card)) result = withCard(result, changedCard(change, card));
        }
        return result;
    };
    do {
        if (moved(setup.board.cards) == setup.board.cards && moved(dead) == dead)
            changes.push_back(change);
    } while (std::next_permutation(change.begin(), change.end()));
    return changes;
}

std::vector<Deal> everyDeal(const Setup& setup, const EquityOptions& options) {
    std::vector<Deal> deals;
    Deal deal{};
    if (!dealFrom(setup, 0, setup.known, deal, deals, options)) return {};
    return deals;
}

DealClasses classesOf(const Setup& setup, const EquityOptions& options) {
    DealClasses classes;
    classes.deals = everyDeal(setup, options);
    if (classes.deals.empty()) return {};
    classes.changes = suitChangesOf(setup);
    // The key of each class, found by its hash in a table of twice as many places as deals, so
    // that the places are few to search and the table is freed at once.
    std::vector<ClassKey> keys;
    std::size_t places = 1;
    while (places < 2 * classes.deals.size()) places *= 2;
    constexpr std::size_t kFree = ~std::size_t{0};
    std::vector<std::size_t> classOfPlace(places, kFree);
    for (std::size_t d = 0; d < classes.deals.size(); ++d) {
        if (d % kStopCheckInterval == 0 && stopDuringSetUp(options)) return {};
        const ClassKey key = classKeyOf(setup, classes.deals[d], classes.changes);
        std::size_t place = hashOf(key) & (places - 1);
        while (classOfPlace[place] != kFree && keys[classOfPlace[place]] != key)
            place = (place + 1) & (places - 1);
        if (classOfPlace[place] == kFree) {
            classOfPlace[place] = keys.size();
            keys.push_back(key);
            classes.standing.push_back(d);
        }
        classes.classOfDeal.push_back(classOfPlace[place]);
    }
    return classes;
}

double dealBytes(double deals) {
    // The deals, the class of each, the standing deal and the key of each class, which has at
    // most one for each deal, and the table of places, up to four for each deal; the vectors may
    // have twice the room they use.
    return deals * (2 * sizeof(Deal) + 4 * sizeof(std::size_t) + 2 * sizeof(ClassKey) +
                    4 * sizeof(std::size_t));
}

double countBytes(const Setup& setup, double classes) {
    const auto seats = static_cast<double>(setup.seats.size());
    return classes * (seats * sizeof(SeatCounts) + 2 * sizeof(std::size_t) + sizeof(FlushTimes));
}

double dealsOf(const Setup& setup) {
    double deals = 1;
    for (const Seat& seat : setup.seats) deals *= static_cast<double>(seat.hands.size());
    return deals;
}

double exactSeconds(const Setup& setup, double classes, unsigned threads) {
    const auto multisets = static_cast<double>(binomial(kRanks + setup.missing - 1, setup.missing));
    const int left = kDeckSize - cardCount(setup.known) - 2 * static_cast<int>(setup.seats.size());
    const double flushBoards =
        static_cast<double>(binomial(left, setup.missing)) * kFlushBoardShare;
    const double operations =
        classes * static_cast<double>(setup.seats.size()) * (multisets + flushBoards);
    return operations / kExactOperationsPerSecond / static_cast<double>(threads);
}

bool countEveryShowdown(const Setup& setup, const DealClasses& classes, unsigned threads,
                        const EquityOptions& options, Tally& total) {
    const std::vector<FlushTimes> flushTimes = flushTimesOf(setup, classes, options);
    if (stopRequested(options.stop)) return false;
    std::size_t pieceCount = 0;
    for (const FlushTimes& times : flushTimes) pieceCount += pieceCountOf(setup, times);
    const std::size_t places = flushTimes.size() * kPlacesOfClass;
    const std::size_t seats = setup.seats.size();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::size_t done = 0;
    // By class and seat. Each piece is added as it is counted, in any order, as the counts are
    // integers modulo 2^64.
    std::vector<SeatCounts> counts(classes.standing.size() * seats);
    std::vector<std::size_t> piecesDone(classes.standing.size());
    const double seconds = exactSeconds(setup, static_cast<double>(classes.standing.size()), 1);
    const auto threadsThatPay = static_cast<std::size_t>(seconds / kLeastSecondsOfThread) + 1;
    runOnThreads(threadsFor(threads, std::min(pieceCount, threadsThatPay)), [&](unsigned) {
        Outcomes outcomes(seats);
        for (std::size_t p = next++; p < places && !stopped; p = next++) {
            if (stopRequested(options.stop)) {
                stopped = true;
                break;
            }
            const std::size_t c = p / kPlacesOfClass;
            const std::optional<Piece> piece = pieceAt(setup, flushTimes[c], c, p % kPlacesOfClass);
            if (!piece) continue;
            countPiece(setup, classes, *piece, &outcomes);
            const std::lock_guard lock(mutex);
            outcomes.moveInto(&counts[c * seats]);
            ++piecesDone[c];
            ++done;
            if (options.progress)
                options.progress(static_cast<double>(done) / static_cast<double>(pieceCount));
        }
    });
    // A class whose pieces were not all counted holds a sum modulo 2^64 that means nothing yet.
    std::vector<bool> whole(piecesDone.size());
    for (std::size_t c = 0; c < whole.size(); ++c)
        whole[c] = piecesDone[c] == pieceCountOf(setup, flushTimes[c]);
    addWholeClasses(setup, classes, counts, whole, total);
    return !stopped;
}

}  // namespace holdem::equity
