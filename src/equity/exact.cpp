// Exact equity: the completions of the board split into pieces by their first cards, each piece
// counted by one thread, every deal of the players' hands on each board.
#include "exact.h"

#include <atomic>
#include <mutex>

#include "workers.h"

namespace holdem::equity {

namespace {

struct Live {
    std::size_t hand;
    std::uint32_t strength;
    detail::CardSet cards;
};

// What one thread counts with.
class Counter {
  public:
    Counter(const Table& table) : table_(table), tally_(table), live_(table.seats.size()) {
        hand_.resize(table.seats.size());
        strength_.resize(table.seats.size());
    }

    // Every board that completes `board` with `missing` more cards of the deck from `from` on.
    void countBoards(HandValue board, std::size_t from, int missing) {
        if (missing == 0) {
            countDeals(board);
            return;
        }
        const std::size_t last = table_.deck.size() - static_cast<std::size_t>(missing);
        for (std::size_t i = from; i <= last; ++i)
            countBoards(withCard(board, table_.deck[i]), i + 1, missing - 1);
    }

    Tally& tally() { return tally_; }

  private:
    void countDeals(const HandValue& board) {
        for (std::size_t seat = 0; seat < table_.seats.size(); ++seat) {
            const Seat& s = table_.seats[seat];
            live_[seat].clear();
            for (std::size_t j = 0; j < s.values.size(); ++j) {
                const HandValue& hole = s.values[j];
                if ((hole.cards & board.cards) != 0) continue;
                live_[seat].push_back({j, handStrength(joined(board, hole)), hole.cards});
            }
        }
        deal(0, board.cards);
    }

    void deal(std::size_t seat, detail::CardSet used) {
        if (seat == live_.size()) {
            settle(table_, hand_.data(), strength_.data(), tally_);
            return;
        }
        for (const Live& live : live_[seat]) {
            if ((live.cards & used) != 0) continue;
            hand_[seat] = live.hand;
            strength_[seat] = live.strength;
            deal(seat + 1, used | live.cards);
        }
    }

    const Table& table_;
    Tally tally_;
    std::vector<std::vector<Live>> live_;
    std::vector<std::size_t> hand_;
    std::vector<std::uint32_t> strength_;
};

double boardsOf(std::size_t deck, int missing) {
    double boards = 1;
    for (int i = 0; i < missing; ++i)
        boards = boards * static_cast<double>(deck - static_cast<std::size_t>(i)) / (i + 1);
    return boards;
}

}  // namespace

double exactOperations(const Table& table) {
    double deals = 1;
    double hands = 0;
    for (const Seat& seat : table.seats) {
        deals *= static_cast<double>(seat.hands.size());
        hands += static_cast<double>(seat.hands.size());
    }
    return boardsOf(table.deck.size(), table.missing) *
           (hands + deals * static_cast<double>(table.seats.size()));
}

bool countEveryShowdown(const Table& table, unsigned threads, const EquityOptions& options,
                        Tally& total) {
    // A piece is the boards that begin with up to two given cards of the deck.
    struct Piece {
        std::size_t first;
        std::size_t second;
    };
    const int prefix = std::min(table.missing, 2);
    std::vector<Piece> pieces;
    const std::size_t deck = table.deck.size();
    if (prefix == 0) {
        pieces.push_back({0, 0});
    } else if (prefix == 1) {
        for (std::size_t i = 0; i + 1 <= deck; ++i) pieces.push_back({i, 0});
    } else {
        for (std::size_t i = 0; i < deck; ++i) {
            for (std::size_t j = i + 1; j < deck; ++j) pieces.push_back({i, j});
        }
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::size_t done = 0;
    runOnThreads(threads, [&](unsigned) {
        Counter counter(table);
        for (std::size_t p = next++; p < pieces.size(); p = next++) {
            if (options.stop.stop_requested()) {
                stopped = true;
                break;
            }
            const Piece& piece = pieces[p];
            HandValue board = table.board;
            if (prefix == 0) {
                counter.countBoards(board, 0, 0);
            } else if (prefix == 1) {
                counter.countBoards(withCard(board, table.deck[piece.first]), piece.first + 1,
                                    table.missing - 1);
            } else {
                board =
                    withCard(withCard(board, table.deck[piece.first]), table.deck[piece.second]);
                counter.countBoards(board, piece.second + 1, table.missing - 2);
            }
            const std::lock_guard lock(mutex);
            ++done;
            if (options.progress)
                options.progress(static_cast<double>(done) / static_cast<double>(pieces.size()));
        }
        const std::lock_guard lock(mutex);
        total.add(counter.tally());
    });
    return !stopped;
}

}  // namespace holdem::equity
