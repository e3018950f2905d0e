// Exact equity. Each deal of the players' hands is counted in two parts. The rank part takes every
// completion of the board by the multiset of its ranks, with the number of completions that have
// those ranks, as if no one made a flush: each player's strength is then that of the ranks alone.
// The flush part visits each completion on which some player makes a flush, and there adds the
// showdown as it is and takes away the one the rank part counted. The counts are kept modulo 2^64,
// so that a piece may take away more than it adds: the sum of all pieces is exact.
#include "exact.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "workers.h"

namespace holdem::equity {

namespace {

// The count that takes one showdown away again, modulo 2^64.
constexpr std::uint64_t kTakeAway = ~std::uint64_t{0};

constexpr std::uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t result = 1;
    for (int i = 0; i < k; ++i) result = result * static_cast<std::uint64_t>(n - i) / (i + 1);
    return result;
}

// A piece of work: for every deal whose first player holds hand firstHand, the rank part, or the
// flush part in one suit of the completions whose lowest card of that suit has rank `lowest` (0:
// those that add no card of that suit).
struct Piece {
    std::size_t firstHand = 0;
    bool flush = false;
    Suit suit = 0;
    Rank lowest = 0;
};

// Counts pieces into a tally of its own.
class DealCounter {
  public:
    explicit DealCounter(const Table& table) : table_(table), tally_(table) {}

    void count(const Piece& piece) {
        const Seat& first = table_.seats[0];
        hand_[0] = piece.firstHand;
        hole_[0] = first.values[piece.firstHand];
        deal(1, table_.known | hole_[0].cards, piece);
    }

    Tally& tally() { return tally_; }

  private:
    void deal(std::size_t seat, detail::CardSet used, const Piece& piece) {
        if (seat == table_.seats.size()) {
            used_ = used;
            if (piece.flush) {
                countFlushes(piece.suit, piece.lowest);
            } else {
                countRanks();
            }
            return;
        }
        const Seat& s = table_.seats[seat];
        for (std::size_t j = 0; j < s.values.size(); ++j) {
            if ((s.values[j].cards & used) != 0) continue;
            hand_[seat] = j;
            hole_[seat] = s.values[j];
            deal(seat + 1, used | s.values[j].cards, piece);
        }
    }

    bool isLeft(CardCode card) const { return (bitOf(card) & used_) == 0; }

    // The rank part of the deal.
    void countRanks() {
        for (Rank rank = kTwo; rank <= kAce; ++rank) {
            int left = 0;
            for (Suit suit = kHearts; suit <= kSpades; ++suit)
                left += isLeft(makeCard(suit, rank)) ? 1 : 0;
            left_[static_cast<std::size_t>(rank)] = left;
        }
        for (std::size_t seat = 0; seat < table_.seats.size(); ++seat)
            base_[seat] = joined(table_.board, hole_[seat]);
        countRankMultisets(kTwo, table_.missing, 1, HandValue{});
    }

    // Every multiset of `missing` ranks from `rank` up, added to `ranks`, taken `ways` times.
    void countRankMultisets(Rank rank, int missing, std::uint64_t ways, HandValue ranks) {
        if (missing == 0) {
            for (std::size_t seat = 0; seat < table_.seats.size(); ++seat)
                strength_[seat] = rankStrength(joined(base_[seat], ranks));
            settle(table_, hand_.data(), strength_.data(), ways, tally_);
            return;
        }
        if (rank > kAce) return;
        const int left = left_[static_cast<std::size_t>(rank)];
        // Only the rank counts, so any card of it stands for all of them.
        const CardCode card = makeCard(kHearts, rank);
        for (int taken = 0; taken <= std::min(left, missing); ++taken) {
            countRankMultisets(rank + 1, missing - taken, ways * binomial(left, taken), ranks);
            ranks = withCard(ranks, card);
        }
    }

    // The flush part of the deal in one suit.
    void countFlushes(Suit suit, Rank lowest) {
        int onBoard = 0;
        for (CardCode card : kAllCards) {
            if (suitOf(card) == suit && (bitOf(card) & table_.board.cards) != 0) ++onBoard;
        }
        int mostHeld = 0;
        for (std::size_t seat = 0; seat < table_.seats.size(); ++seat) {
            int held = 0;
            for (CardCode card : kAllCards) {
                if (suitOf(card) == suit && (bitOf(card) & hole_[seat].cards) != 0) ++held;
            }
            mostHeld = std::max(mostHeld, held);
        }
        // A flush needs five of the suit among a player's seven cards.
        const int fewest = std::max(0, kBestHandCards - mostHeld - onBoard);
        suited_.clear();
        others_.clear();
        for (CardCode card : kAllCards) {
            if (!isLeft(card)) continue;
            if (suitOf(card) != suit) {
                others_.push_back(card);
            } else if (rankOf(card) > lowest) {
                suited_.push_back(card);
            }
        }
        if (lowest == 0) {
            if (fewest == 0) chooseOthers(0, table_.missing, table_.board);
            return;
        }
        if (!isLeft(makeCard(suit, lowest))) return;
        const HandValue board = withCard(table_.board, makeCard(suit, lowest));
        for (int more = std::max(0, fewest - 1); more < table_.missing; ++more)
            chooseSuited(0, more, table_.missing - 1 - more, board);
    }

    // Boards with `more` further cards of the suit from suited_[from] on, then `others` cards of
    // other suits.
    void chooseSuited(std::size_t from, int more, int others, const HandValue& board) {
        if (more == 0) {
            chooseOthers(0, others, board);
            return;
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(more) <= suited_.size(); ++i)
            chooseSuited(i + 1, more - 1, others, withCard(board, suited_[i]));
    }

    void chooseOthers(std::size_t from, int others, const HandValue& board) {
        if (others == 0) {
            countFlushBoard(board);
            return;
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(others) <= others_.size(); ++i)
            chooseOthers(i + 1, others - 1, withCard(board, others_[i]));
    }

    void countFlushBoard(const HandValue& board) {
        for (std::size_t seat = 0; seat < table_.seats.size(); ++seat) {
            const HandValue cards = joined(board, hole_[seat]);
            strength_[seat] = handStrength(cards);
            rankOnly_[seat] = rankStrength(cards);
        }
        settle(table_, hand_.data(), strength_.data(), 1, tally_);
        settle(table_, hand_.data(), rankOnly_.data(), kTakeAway, tally_);
    }

    const Table& table_;
    Tally tally_;
    detail::CardSet used_ = 0;
    std::array<std::size_t, kMaxPlayers> hand_{};
    std::array<HandValue, kMaxPlayers> hole_{};
    std::array<HandValue, kMaxPlayers> base_{};
    std::array<std::uint32_t, kMaxPlayers> strength_{};
    std::array<std::uint32_t, kMaxPlayers> rankOnly_{};
    std::array<int, kAce + 1> left_{};
    std::vector<CardCode> suited_;
    std::vector<CardCode> others_;
};

}  // namespace

double exactOperations(const Table& table) {
    double deals = 1;
    for (const Seat& seat : table.seats) deals *= static_cast<double>(seat.hands.size());
    const double multisets =
        static_cast<double>(binomial(kRanks + table.missing - 1, table.missing));
    const double boards =
        static_cast<double>(binomial(static_cast<int>(table.deck.size()), table.missing));
    return deals * (multisets + boards / 16) * static_cast<double>(table.seats.size());
}

bool countEveryShowdown(const Table& table, unsigned threads, const EquityOptions& options,
                        Tally& total) {
    std::vector<Piece> pieces;
    for (std::size_t hand = 0; hand < table.seats[0].hands.size(); ++hand) {
        pieces.push_back({hand, false, 0, 0});
        for (Suit suit = kHearts; suit <= kSpades; ++suit) {
            pieces.push_back({hand, true, suit, 0});
            for (Rank lowest = kTwo; lowest <= kAce; ++lowest)
                pieces.push_back({hand, true, suit, lowest});
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::size_t done = 0;
    runOnThreads(threads, [&](unsigned) {
        DealCounter counter(table);
        for (std::size_t p = next++; p < pieces.size(); p = next++) {
            if (options.stop.stop_requested()) {
                stopped = true;
                break;
            }
            counter.count(pieces[p]);
            if (options.progress) {
                const std::lock_guard lock(mutex);
                ++done;
                options.progress(static_cast<double>(done) / static_cast<double>(pieces.size()));
            }
        }
        const std::lock_guard lock(mutex);
        total.add(counter.tally());
    });
    return !stopped;
}

}  // namespace holdem::equity
