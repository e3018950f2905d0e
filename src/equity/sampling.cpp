// Sampled equity. A deal is drawn whole, each player's hand from the range as often as its weight
// has it, and drawn again whole whenever two hands share a card, so that every possible deal stays
// as likely as its weight has it; drawing only the clashing hand again would favour the hands that
// clash less.
#include "sampling.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "holdem/equity/threads.h"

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
            const std::uint32_t threshold = (0U - bound) % bound;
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

// Uniform places among the 52 cards, each from sixteen bits of the generator's outputs, four an
// output, by the product with 52 without the bias of a remainder, which draws again in 16 of
// 65,536. Made for one board, so that it lives in registers; the bits it leaves are not used.
class CardPlaces {
  public:
    explicit CardPlaces(Random& random) : random_(random) {}

    std::size_t next() {
        while (true) {
            if (left_ == 0) {
                bits_ = random_.next();
                left_ = kPerOutput;
            }
            --left_;
            const std::uint32_t product = static_cast<std::uint32_t>(bits_ & kMask) * kDeckSize;
            bits_ >>= kBits;
            if ((product & kMask) >= kThreshold) return product >> kBits;
        }
    }

  private:
    static constexpr int kBits = 16;
    static constexpr std::uint32_t kMask = (1U << kBits) - 1;
    static constexpr int kPerOutput = 64 / kBits;
    // The low parts below this come of the products that would favour some places.
    static constexpr std::uint32_t kThreshold = (1U << kBits) % kDeckSize;

    Random& random_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

// What the card of each place among kAllCards adds to a partial hand, as withCard adds it.
struct BoardCard {
    detail::HandKey keyShare = 0;
    CardSet bit = 0;
};

using BoardCards = std::array<BoardCard, kDeckSize>;

// The board cards by place, taken from withCard once, on first use, so that no static
// initialization's order can find them unmade.
const BoardCards& boardCards() {
    static const BoardCards cards = [] {
        BoardCards made{};
        for (std::size_t place = 0; place < kDeckSize; ++place) {
            const PartialHand one = withCard(PartialHand{}, kAllCards[place]);
            made[place] = {one.key - PartialHand{}.key, one.cards};
        }
        return made;
    }();
    return cards;
}

// How a seat's hand is drawn when its hands are of more than one weight, by the alias method: a
// hand drawn uniformly is kept when a 64-bit draw is below keep[j], and is otherwise alias[j].
struct WeightedDraw {
    std::vector<std::uint64_t> keep;
    std::vector<std::uint32_t> alias;
};

// Of each seat; empty for a seat of one weight, whose hands are drawn uniformly.
using WeightedDraws = std::array<WeightedDraw, kMaxPlayers>;

WeightedDraw weightedDrawOf(const std::vector<double>& weights) {
    const std::size_t n = weights.size();
    double total = 0;
    for (const double weight : weights) total += weight;
    // Each hand's share times n: a hand whose share is below 1 gives the rest of its column to
    // one whose share is above, until every column is full.
    std::vector<double> share(n);
    std::vector<std::uint32_t> small;
    std::vector<std::uint32_t> large;
    for (std::size_t j = 0; j < n; ++j) {
        share[j] = weights[j] * static_cast<double>(n) / total;
        (share[j] < 1 ? small : large).push_back(static_cast<std::uint32_t>(j));
    }
    WeightedDraw draw{std::vector<std::uint64_t>(n, ~std::uint64_t{0}),
                      std::vector<std::uint32_t>(n)};
    for (std::size_t j = 0; j < n; ++j) draw.alias[j] = static_cast<std::uint32_t>(j);
    constexpr double kTwoTo64 = 18'446'744'073'709'551'616.0;
    while (!small.empty() && !large.empty()) {
        const std::uint32_t less = small.back();
        const std::uint32_t more = large.back();
        small.pop_back();
        draw.keep[less] = static_cast<std::uint64_t>(share[less] * kTwoTo64);
        draw.alias[less] = more;
        share[more] -= 1 - share[less];
        if (share[more] < 1) {
            large.pop_back();
            small.push_back(more);
        }
    }
    // What is left is full up to rounding, and kept whenever drawn.
    return draw;
}

[[noreturn]] void refuseClashes(bool exactPossible) {
    throw std::invalid_argument(
        "equity: the ranges share a card in nearly every deal (fewer than one in " +
        std::to_string(kMostDrawsPerDeal) + " drawn has none), too few to sample; narrow them" +
        (exactPossible ? " or count exactly" : ""));
}

// A seat's hand among `size`: uniformly when the seat is of one weight (`weighted` null), else as
// often as its weight has it.
template <bool kWeighted>
std::size_t drawHand(Random& random, std::size_t size, const WeightedDraw* weighted) {
    const std::size_t hand = random.below(size);
    if (kWeighted && weighted != nullptr && random.next() >= weighted->keep[hand])
        return weighted->alias[hand];
    return hand;
}

// The tallies of the hands dealt, by seat, into `hands`; none unless hand equities are asked for,
// as each hand's own counts are kept only then.
HandCounts* const* handsDealt(const Setup& setup, const std::array<std::size_t, kMaxPlayers>& hand,
                              bool handEquities, Tally& tally,
                              std::array<HandCounts*, kMaxPlayers>& hands) {
    if (!handEquities) return nullptr;
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat)
        hands[seat] = &tally.hands[setup.seats[seat].firstTally + hand[seat]];
    return hands.data();
}

// With `kWeighted` false, for a setup whose every seat is of one weight, the loop leaves out the
// look at each seat's weights.
template <bool kWeighted>
void sampleBatch(const Setup& setup, const WeightedDraws& weightedDraws, std::uint64_t seed,
                 std::uint64_t batch, Tally& tally, bool handEquities, bool exactPossible) {
    Random random(seed, batch);
    const std::size_t seats = setup.seats.size();
    std::array<const PartialHand*, kMaxPlayers> partials{};
    std::array<std::size_t, kMaxPlayers> sizes{};
    std::array<const WeightedDraw*, kMaxPlayers> weighted{};
    std::array<std::size_t, kMaxPlayers> hand{};
    // The seats that draw a hand; the others hold their one hand in every deal, whose cards no
    // range holds, and go with the board and the dead cards into the cards that every deal takes.
    std::array<std::size_t, kMaxPlayers> drawn{};
    std::size_t drawing = 0;
    CardSet fixed = setup.known;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        partials[seat] = setup.seats[seat].partials.data();
        sizes[seat] = setup.seats[seat].partials.size();
        if (setup.seats[seat].weighted) weighted[seat] = &weightedDraws[seat];
        if (sizes[seat] > 1) {
            drawn[drawing++] = seat;
        } else {
            fixed |= partials[seat][0].cards;
        }
    }
    std::array<std::uint32_t, kMaxPlayers> strength{};
    std::array<HandCounts*, kMaxPlayers> hands{};
    Outcomes outcomes(seats);
    const BoardCards& drawable = boardCards();
    std::uint64_t draws = 0;
    for (std::uint64_t n = 0; n < kShowdownsPerBatch; ++n) {
        // The cards taken: the known ones and the hole cards dealt, which a hand drawn and each
        // card of the board to come must miss.
        CardSet taken = fixed;
        bool clash = true;
        while (clash) {
            if (++draws > kMostDrawsPerDeal * kShowdownsPerBatch) refuseClashes(exactPossible);
            taken = fixed;
            clash = false;
            for (std::size_t i = 0; i < drawing && !clash; ++i) {
                const std::size_t seat = drawn[i];
                hand[seat] = drawHand<kWeighted>(random, sizes[seat], weighted[seat]);
                const CardSet cards = partials[seat][hand[seat]].cards;
                clash = (cards & taken) != 0;
                taken |= cards;
            }
        }
        PartialHand board = setup.board;
        CardPlaces places(random);
        for (int i = 0; i < setup.missing; ++i) {
            const BoardCard* card = nullptr;
            do {
                card = &drawable[places.next()];
            } while ((card->bit & taken) != 0);
            taken |= card->bit;
            board = {board.key + card->keyShare, board.cards | card->bit, board.size + 1};
        }
        for (std::size_t seat = 0; seat < seats; ++seat)
            strength[seat] = handStrength(joined(board, partials[seat][hand[seat]]));
        outcomes.settle(strength.data(), 1, handsDealt(setup, hand, handEquities, tally, hands));
    }
    outcomes.moveInto(tally.seats.data());
}

// The batches handed out to the threads, and added to the total in their order until a rule of the
// options stops them.
class Batches {
  public:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};

    Batches(const Setup& setup, const EquityOptions& options, Tally& total)
        : setup_(setup),
          options_(options),
          total_(total),
          // Rounded up without overflow, so that the largest count means no limit.
          limit_(std::max<std::uint64_t>(
              1, options.maxShowdowns / kShowdownsPerBatch +
                     (options.maxShowdowns % kShowdownsPerBatch != 0 ? 1 : 0))),
          start_(std::chrono::steady_clock::now()) {}

    // The next batch to sample, or kNone once no more are wanted.
    std::uint64_t next() {
        const std::uint64_t batch = next_++;
        return finished_ || batch >= limit_ ? kNone : batch;
    }

    // Takes a sampled batch, and adds every batch that now follows the ones added.
    void add(std::uint64_t batch, Tally tally) {
        const std::lock_guard lock(mutex_);
        if (finished_) return;
        waiting_.emplace(batch, std::move(tally));
        for (auto first = waiting_.begin(); first != waiting_.end() && first->first == added_;
             first = waiting_.erase(first)) {
            total_.add(first->second);
            ++added_;
            if (done()) {
                finished_ = true;
                if (options_.progress && !stopped_) options_.progress(1);
                return;
            }
        }
        if (options_.progress) options_.progress(fractionDone());
    }

    bool stopped() const { return stopped_; }

    // The most batches that will be sampled.
    std::uint64_t count() const { return limit_; }

  private:
    // How far the sampling is towards the first limit it will reach, never less than before:
    // the batches, the time, or the error, which falls with the square root of the showdowns.
    double fractionDone() {
        double fraction = static_cast<double>(added_) / static_cast<double>(limit_);
        if (options_.timeLimit.count() > 0) {
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start_;
            fraction =
                std::max(fraction, spent.count() / static_cast<double>(options_.timeLimit.count()));
        }
        const double target = options_.targetStandardError;
        const double largest = largestError();
        if (target > 0 && largest > 0) fraction = std::max(fraction, std::pow(target / largest, 2));
        reported_ = std::max(reported_, std::min(fraction, 1.0));
        return reported_;
    }

    // The largest of the players' standard errors so far.
    double largestError() const {
        double largest = 0;
        for (std::size_t seat = 0; seat < setup_.seats.size(); ++seat)
            largest = std::max(largest, standardErrorOf(total_, seat));
        return largest;
    }

    bool done() {
        stopped_ = stopRequested(options_.stop);
        // Compared in the limit's own unit, which any limit fits.
        const bool timeUp = options_.timeLimit.count() > 0 &&
                            std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start_) >= options_.timeLimit;
        return stopped_ || timeUp || added_ >= limit_ ||
               largestError() <= options_.targetStandardError;
    }

    const Setup& setup_;
    const EquityOptions& options_;
    Tally& total_;
    const std::uint64_t limit_;
    const std::chrono::steady_clock::time_point start_;
    std::atomic<std::uint64_t> next_{0};
    std::atomic<bool> finished_{false};
    bool stopped_ = false;
    std::mutex mutex_;
    std::uint64_t added_ = 0;  // always the first batches
    double reported_ = 0;      // the greatest fraction done reported
    std::map<std::uint64_t, Tally> waiting_;
};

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

bool sampleShowdowns(const Setup& setup, unsigned threads, const EquityOptions& options,
                     bool exactPossible, Tally& total) {
    Batches batches(setup, options, total);
    WeightedDraws weightedDraws;
    for (std::size_t seat = 0; seat < setup.seats.size(); ++seat) {
        if (setup.seats[seat].weighted)
            weightedDraws[seat] = weightedDrawOf(setup.seats[seat].weights);
    }
    runOnThreads(threadsFor(threads, batches.count()), [&](unsigned) {
        for (std::uint64_t batch = batches.next(); batch != Batches::kNone;
             batch = batches.next()) {
            Tally tally(setup, false);
            if (setup.weighted) {
                sampleBatch<true>(setup, weightedDraws, options.seed, batch, tally,
                                  options.handEquities, exactPossible);
            } else {
                sampleBatch<false>(setup, weightedDraws, options.seed, batch, tally,
                                   options.handEquities, exactPossible);
            }
            batches.add(batch, std::move(tally));
        }
    });
    return !batches.stopped();
}

}  // namespace holdem::equity
