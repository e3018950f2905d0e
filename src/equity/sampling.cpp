// Sampled equity. A deal is drawn whole, each player's hand uniformly from the range, and drawn
// again whole whenever two hands share a card, so that every possible deal stays equally likely;
// drawing only the clashing hand again would favour the hands that clash less.
#include "sampling.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>

#include "workers.h"

namespace holdem::equity {

namespace {

std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e37'79b9'7f4a'7c15);
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    return z ^ (z >> 31);
}

// xoshiro256**, seeded by SplitMix64 from the seed and the batch.
class Random {
  public:
    Random(std::uint64_t seed, std::uint64_t batch) {
        std::uint64_t state = seed ^ splitMix(batch);
        for (auto& word : s_) word = splitMix(state);
    }

    std::uint64_t next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }

    // A uniform number below n, 1 <= n < 2^32, without the bias of a remainder.
    std::size_t below(std::size_t n) {
        const auto bound = static_cast<std::uint32_t>(n);
        std::uint64_t product = (next() >> 32) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = (next() >> 32) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::size_t>(product >> 32);
    }

  private:
    std::array<std::uint64_t, 4> s_{};
};

void sampleBatch(const Table& table, std::uint64_t seed, std::uint64_t batch, Tally& tally) {
    Random random(seed, batch);
    const std::size_t seats = table.seats.size();
    std::array<const HandValue*, kMaxPlayers> values{};
    std::array<std::size_t, kMaxPlayers> sizes{};
    for (std::size_t seat = 0; seat < seats; ++seat) {
        values[seat] = table.seats[seat].values.data();
        sizes[seat] = table.seats[seat].values.size();
    }
    std::array<HandValue, kDeckSize> single{};
    for (std::size_t i = 0; i < kAllCards.size(); ++i)
        single[i] = withCard(HandValue{}, kAllCards[i]);
    std::array<std::size_t, kMaxPlayers> hand{};
    std::array<std::uint32_t, kMaxPlayers> strength{};
    std::array<HandCounts*, kMaxPlayers> hands{};
    for (std::uint64_t n = 0; n < kShowdownsPerBatch; ++n) {
        detail::CardSet used = 0;
        bool clash = true;
        while (clash) {
            used = table.known;
            clash = false;
            for (std::size_t seat = 0; seat < seats && !clash; ++seat) {
                hand[seat] = random.below(sizes[seat]);
                const detail::CardSet cards = values[seat][hand[seat]].cards;
                clash = (cards & used) != 0;
                used |= cards;
            }
        }
        HandValue board = table.board;
        for (int i = 0; i < table.missing; ++i) {
            const HandValue* card = nullptr;
            do {
                card = &single[random.below(kDeckSize)];
            } while ((card->cards & used) != 0);
            used |= card->cards;
            board = joined(board, *card);
        }
        for (std::size_t seat = 0; seat < seats; ++seat) {
            strength[seat] = handStrength(joined(board, values[seat][hand[seat]]));
            hands[seat] = &tally.hands[table.seats[seat].firstTally + hand[seat]];
        }
        settle(table, strength.data(), 1, tally.seats.data(), hands.data());
    }
}

bool precise(const Tally& tally, const Table& table, double target) {
    for (std::size_t seat = 0; seat < table.seats.size(); ++seat) {
        if (standardErrorOf(tally, seat) > target) return false;
    }
    return true;
}

}  // namespace

double standardErrorOf(const Tally& tally, std::size_t seat) {
    const SeatCounts& counts = tally.seats[seat];
    const std::uint64_t showdowns = counts.pots.showdowns;
    if (showdowns < 2) return 1;
    const auto n = static_cast<double>(showdowns);
    const auto pot = static_cast<double>(kPotShares);
    const double mean =
        static_cast<double>(counts.pots.wins * kPotShares + counts.pots.tieShares) / n / pot;
    const double meanOfSquares = static_cast<double>(counts.squaredShares) / n / (pot * pot);
    const double variance = std::max(0.0, meanOfSquares - mean * mean) * n / (n - 1);
    return std::sqrt(variance / n);
}

bool sampleShowdowns(const Table& table, unsigned threads, const EquityOptions& options,
                     Tally& total) {
    const std::uint64_t limit = std::max<std::uint64_t>(
        1, (options.maxShowdowns + kShowdownsPerBatch - 1) / kShowdownsPerBatch);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> next{0};
    std::atomic<bool> finished{false};
    bool stopped = false;
    std::mutex mutex;
    std::uint64_t counted = 0;  // the batches added to total, always the first ones
    std::map<std::uint64_t, Tally> waiting;
    runOnThreads(threads, [&](unsigned) {
        while (!finished) {
            const std::uint64_t batch = next++;
            if (batch >= limit) break;
            Tally tally(table);
            sampleBatch(table, options.seed, batch, tally);
            const std::lock_guard lock(mutex);
            if (finished) break;
            waiting.emplace(batch, std::move(tally));
            for (auto first = waiting.begin(); first != waiting.end() && first->first == counted;
                 first = waiting.erase(first)) {
                total.add(first->second);
                ++counted;
                const bool timeUp = options.timeLimit.count() > 0 &&
                                    std::chrono::steady_clock::now() - start >= options.timeLimit;
                if (options.stop.stop_requested()) stopped = true;
                if (stopped || timeUp || counted >= limit ||
                    precise(total, table, options.targetStandardError)) {
                    finished = true;
                    break;
                }
            }
            if (options.progress && !finished)
                options.progress(static_cast<double>(counted) / static_cast<double>(limit));
        }
    });
    return !stopped;
}

}  // namespace holdem::equity
