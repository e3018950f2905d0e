// Every sentence proven: each of the 133,784,560 seven-card sets with each of its 21 choices of two
// hole cards (2,809,475,760 deals), evaluated and described by the program, against the tests'
// own model of the sentence, which works from the best five cards alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/description.h"
#include "eval/evaluate.h"
#include "eval/hand.h"
#include "five_card_reference.h"
#include "sentence_model.h"

namespace {

using holdem::CardCode;
using holdem::Hand;
using reference::codeOf;
using reference::kDeck;
using reference::rankOf;
using reference::suitOf;

// What describeHand reads, in one number: slot 0, slots 1 to 6 (a code as suit * 16 + rank) and
// the ranks of the two hole cards, which are all it takes of them.
std::uint64_t describedKey(const Hand& hand, CardCode card1, CardCode card2) {
    std::uint64_t key = static_cast<std::uint64_t>(hand[0]);
    for (int slot = 1; slot <= 6; ++slot) {
        key = key << 7 | static_cast<std::uint64_t>(suitOf(hand[slot]) * 16 + rankOf(hand[slot]));
    }
    return (key << 4 | static_cast<std::uint64_t>(rankOf(card1))) << 4 |
           static_cast<std::uint64_t>(rankOf(card2));
}

// The key's slots and hole cards back, the hole cards as hearts.
std::pair<Hand, std::array<CardCode, 2>> fromKey(std::uint64_t key) {
    const std::array<CardCode, 2> holes = {static_cast<CardCode>(100 + (key >> 4 & 15)),
                                           static_cast<CardCode>(100 + (key & 15))};
    key >>= 8;
    Hand hand{};
    for (int slot = 6; slot >= 1; --slot, key >>= 7) {
        hand[slot] = static_cast<std::int32_t>((key >> 4 & 7) * 100 + (key & 15));
    }
    hand[0] = static_cast<std::int32_t>(key);
    return {hand, holes};
}

// The model's facts for each key seen, in a table of open addressing: 0 is no key, since every
// evaluated hand has a non-zero slot.
class FactsByKey {
  public:
    FactsByKey() : keys_(1 << 20), facts_(1 << 20) {}

    // Records the facts of a key seen first, or tells whether they equal those recorded before.
    bool agrees(std::uint64_t key, std::uint64_t facts) {
        // Most deals repeat an input seen a moment ago: a small table in the fastest cache
        // answers them without a look into the large one.
        RecentEntry& recent = recent_[(key ^ key >> 17 ^ key >> 31) & (recent_.size() - 1)];
        if (recent.key == key && recent.facts == facts) return true;
        recent = {key, facts};
        return agreesAnywhere(key, facts);
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] != 0) visit(keys_[i], facts_[i]);
        }
    }

  private:
    struct RecentEntry {
        std::uint64_t key;
        std::uint64_t facts;
    };

    bool agreesAnywhere(std::uint64_t key, std::uint64_t facts) {
        std::size_t at = slotOf(key);
        if (keys_[at] == key) return facts_[at] == facts;
        if (keys_[at] != 0) return agreesElsewhere(key, facts);
        keys_[at] = key;
        facts_[at] = facts;
        if (++size_ * 2 > keys_.size()) grow();
        return true;
    }

    std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 40) & (keys_.size() - 1);
    }

    bool agreesElsewhere(std::uint64_t key, std::uint64_t facts) {
        std::size_t at = slotOf(key);
        while (keys_[at] != 0 && keys_[at] != key) at = (at + 1) & (keys_.size() - 1);
        if (keys_[at] == key) return facts_[at] == facts;
        keys_[at] = key;
        facts_[at] = facts;
        if (++size_ * 2 > keys_.size()) grow();
        return true;
    }

    void grow() {
        std::vector<std::uint64_t> keys(keys_.size() * 2);
        std::vector<std::uint64_t> facts(keys.size());
        std::swap(keys, keys_);
        std::swap(facts, facts_);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 0) continue;
            std::size_t at = slotOf(keys[i]);
            while (keys_[at] != 0) at = (at + 1) & (keys_.size() - 1);
            keys_[at] = keys[i];
            facts_[at] = facts[i];
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> facts_;
    std::size_t size_ = 0;
    std::vector<RecentEntry> recent_ = std::vector<RecentEntry>(1024);
};

struct Tally {
    FactsByKey facts;
    std::int64_t deals = 0;
    std::int64_t disagreements = 0;
    std::string example;
};

// Describes every deal whose lowest card is `first`, each choice of two hole cards in turn.
void describeDealsFrom(int first, const reference::FiveCardTable& table, Tally& tally) {
    std::array<int, 7> c{};
    c[0] = first;
    for (c[1] = c[0] + 1; c[1] < kDeck; ++c[1])
        for (c[2] = c[1] + 1; c[2] < kDeck; ++c[2])
            for (c[3] = c[2] + 1; c[3] < kDeck; ++c[3])
                for (c[4] = c[3] + 1; c[4] < kDeck; ++c[4])
                    for (c[5] = c[4] + 1; c[5] < kDeck; ++c[5])
                        for (c[6] = c[5] + 1; c[6] < kDeck; ++c[6]) {
                            std::array<CardCode, 7> codes{};
                            for (int i = 0; i < 7; ++i) codes[i] = codeOf(c[i]);
                            const std::int32_t best = table.bestOfSeven(c);
                            const int flushSuit = reference::flushSuitOf(codes);
                            for (int hole1 = 0; hole1 < 7; ++hole1) {
                                for (int hole2 = hole1 + 1; hole2 < 7; ++hole2) {
                                    // As the dialogue fills the hand: higher-ranked hole card
                                    // first, then the table cards.
                                    CardCode card1 = codes[hole1];
                                    CardCode card2 = codes[hole2];
                                    if (rankOf(card2) > rankOf(card1)) std::swap(card1, card2);
                                    Hand hand{};
                                    hand[7] = card1;
                                    hand[8] = card2;
                                    int slot = 9;
                                    for (int i = 0; i < 7; ++i) {
                                        if (i != hole1 && i != hole2) hand[slot++] = codes[i];
                                    }
                                    holdem::sortHand(hand);
                                    holdem::classifyHand(hand, card1, card2);
                                    const auto facts =
                                        reference::sentenceFacts(best, flushSuit, card1, card2);
                                    ++tally.deals;
                                    if (!tally.facts.agrees(describedKey(hand, card1, card2),
                                                            facts.packed())) {
                                        if (++tally.disagreements == 1) {
                                            std::ostringstream text;
                                            text << "hole " << card1 << ' ' << card2 << ", cards";
                                            for (CardCode code : codes) text << ' ' << code;
                                            text << ": " << reference::sentenceText(facts);
                                            tally.example = text.str();
                                        }
                                    }
                                }
                            }
                        }
}

TEST(DescriptionExhaustiveTest, EveryDealGetsTheModelsSentence) {
    const reference::FiveCardTable table;
    std::atomic<int> next{0};
    std::vector<Tally> tallies(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (Tally& tally : tallies) {
        workers.emplace_back([&] {
            for (int first = next++; first <= kDeck - 7; first = next++) {
                describeDealsFrom(first, table, tally);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    // Within each worker, deals that give describeHand the same input got the same model facts;
    // now across workers, and then each such input's sentence against the model's, once.
    FactsByKey all;
    std::int64_t deals = 0;
    for (const Tally& tally : tallies) {
        deals += tally.deals;
        EXPECT_EQ(tally.disagreements, 0) << tally.example;
        tally.facts.forEach([&](std::uint64_t key, std::uint64_t facts) {
            EXPECT_TRUE(all.agrees(key, facts)) << key;
        });
    }
    EXPECT_EQ(deals, 2'809'475'760);
    int inputs = 0;
    all.forEach([&](std::uint64_t key, std::uint64_t facts) {
        ++inputs;
        const auto [hand, holes] = fromKey(key);
        std::ostringstream sentence;
        holdem::describeHand(hand, holes[0], holes[1], sentence);
        EXPECT_EQ(sentence.str(),
                  reference::sentenceText(reference::SentenceFacts::unpacked(facts)))
            << key;
    });
    std::cout << deals << " deals, " << inputs << " different inputs to the description\n";
}

}  // namespace
