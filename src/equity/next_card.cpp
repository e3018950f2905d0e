// The equity after each next card: every deal, every next card that misses it, and every
// completion of the rest of the board, counted into the tally of that card.
#include "holdem/equity/next_card.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>

#include "exact.h"
#include "holdem/equity/threads.h"
#include "result.h"
#include "setup.h"
#include "tally.h"

namespace holdem {

namespace {

// Deals are shared out among the threads in runs of this many.
constexpr std::size_t kDealsOfPiece = 64;

// Each card's outcomes, by its place in kAllCards.
using CardOutcomes = std::vector<equity::Outcomes>;

// Counts one deal's showdowns into the outcomes of their next cards.
void countDeal(const equity::Setup& setup, const equity::Deal& deal, CardOutcomes& outcomes) {
    const std::size_t seats = setup.seats.size();
    CardSet used = setup.known;
    for (std::size_t seat = 0; seat < seats; ++seat)
        used |= setup.seats[seat].partials[deal[seat]].cards;
    std::array<std::uint32_t, kMaxPlayers> strength{};
    const auto showdown = [&](const PartialHand& board, equity::Outcomes& ofCard) {
        for (std::size_t seat = 0; seat < seats; ++seat)
            strength[seat] = handStrength(joined(board, setup.seats[seat].partials[deal[seat]]));
        ofCard.settle(strength.data(), 1, nullptr);
    };
    for (std::size_t next = 0; next < kAllCards.size(); ++next) {
        const CardCode card = kAllCards[next];
        if (holdsCard(used, card)) continue;
        const PartialHand turned = withCard(setup.board, card);
        if (setup.missing == 1) {
            showdown(turned, outcomes[next]);
            continue;
        }
        for (const CardCode river : kAllCards) {
            if (river != card && !holdsCard(used, river))
                showdown(withCard(turned, river), outcomes[next]);
        }
    }
}

}  // namespace

std::vector<NextCardEquity> nextCardEquity(const std::vector<std::vector<HoleCards>>& ranges,
                                           std::span<const CardCode> board,
                                           std::span<const CardCode> dead, unsigned threads) {
    if (board.size() != kBestHandCards - 2 && board.size() != kBestHandCards - 1)
        throw std::invalid_argument("nextCardEquity: the board must hold 3 or 4 cards, not " +
                                    std::to_string(board.size()));
    const equity::Setup setup = equity::makeSetup(equity::withWeightOne(ranges), board, dead);
    if (equity::dealsOf(setup) > static_cast<double>(kMostExactDeals))
        throw std::invalid_argument("nextCardEquity: the ranges give more than " +
                                    std::to_string(kMostExactDeals) + " deals to count exactly");
    const std::vector<equity::Deal> deals = equity::everyDeal(setup, EquityOptions{});
    const std::size_t pieces = (deals.size() + kDealsOfPiece - 1) / kDealsOfPiece;
    const unsigned workers = threadsFor(threads, pieces);
    std::vector<CardOutcomes> outcomes(
        workers, CardOutcomes(kAllCards.size(), equity::Outcomes(setup.seats.size())));
    std::atomic<std::size_t> nextPiece{0};
    runOnThreads(workers, [&](unsigned worker) {
        for (std::size_t piece = nextPiece++; piece < pieces; piece = nextPiece++) {
            const std::size_t end = std::min(deals.size(), (piece + 1) * kDealsOfPiece);
            for (std::size_t d = piece * kDealsOfPiece; d < end; ++d)
                countDeal(setup, deals[d], outcomes[worker]);
        }
    });
    // Integer counts, added in any order to the same totals.
    std::vector<NextCardEquity> cards;
    for (std::size_t next = 0; next < kAllCards.size(); ++next) {
        equity::Tally tally(setup, false);
        for (unsigned worker = 0; worker < workers; ++worker)
            outcomes[worker][next].moveInto(tally.seats.data());
        if (tally.seats[0].pots.showdowns == 0) continue;
        cards.push_back({kAllCards[next], equity::resultOf(setup, tally, true, false, false)});
    }
    return cards;
}

}  // namespace holdem
