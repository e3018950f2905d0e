// Every sentence proven: each of the 133,784,560 seven-card sets with each of its 21 choices of two
// hole cards (2,809,475,760 deals), evaluated and described by the program, against the tests'
// own model of the sentence, which works from the best five cards alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "every_hand.h"
#include "five_card_reference.h"
#include "holdem/eval/description.h"
#include "holdem/eval/evaluate.h"
#include "holdem/eval/hand.h"
#include "sentence_model.h"

namespace {

using holdem::CardCode;
using holdem::Hand;
using reference::codeOf;
using reference::rankOf;
using reference::suitOf;

constexpr int kRanks = 13;

// Slots 0 to 6 in one number, a code as suit * 16 + rank; never 0, as slot 1 or 2 is never 0.
std::uint64_t slotsKey(const Hand& hand) {
    std::uint64_t key = static_cast<std::uint64_t>(hand[0]);
    for (int slot = 1; slot <= 6; ++slot) {
        key = key << 7 | static_cast<std::uint64_t>(suitOf(hand[slot]) * 16 + rankOf(hand[slot]));
    }
    return key;
}

// All that describeHand reads: the slots and the ranks of the two hole cards, all it takes of them.
std::uint64_t describedKey(std::uint64_t slots, CardCode card1, CardCode card2) {
    return slots << 8 | static_cast<std::uint64_t>(rankOf(card1) << 4 | rankOf(card2));
}

// The slots and hole cards of a described key back, the hole cards as hearts.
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

// A map of non-zero keys to values, 0 where a key is new, by open addressing.
class FlatMap {
  public:
    std::uint64_t& operator[](std::uint64_t key) {
        std::size_t at = slotOf(key);
        while (keys_[at] != 0 && keys_[at] != key) at = (at + 1) & (keys_.size() - 1);
        if (keys_[at] == 0) {
            if ((size_ + 1) * 2 > keys_.size()) {
                grow();
                return (*this)[key];
            }
            keys_[at] = key;
            ++size_;
        }
        return values_[at];
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] != 0) visit(keys_[i], values_[i]);
        }
    }

  private:
    std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (keys_.size() - 1);
    }

    void grow() {
        FlatMap bigger;
        bigger.keys_.assign(keys_.size() * 2, 0);
        bigger.values_.assign(keys_.size() * 2, 0);
        forEach([&](std::uint64_t key, std::uint64_t value) { bigger[key] = value; });
        *this = std::move(bigger);
    }

    std::vector<std::uint64_t> keys_ = std::vector<std::uint64_t>(1 << 12);
    std::vector<std::uint64_t> values_ = std::vector<std::uint64_t>(1 << 12);
    std::size_t size_ = 0;
};

// Records the model's facts for an input seen first, or tells whether they equal those before.
bool agrees(std::uint64_t& recorded, std::uint64_t facts) {
    if (recorded == 0) recorded = facts;
    return recorded == facts;
}

struct Tally {
    // The model's facts by described key, for hands with a flush.
    FlatMap factsByKey;
    // For the slots of a hand without a flush, their number among such slots, from 1.
    FlatMap patternOfSlots;
    // The model's facts by pattern and the ranks of the two hole cards.
    std::vector<std::uint64_t> factsByPattern;
    std::int64_t deals = 0;
    std::int64_t disagreements = 0;
    std::string example;
};

// The hand as the dialogue fills and the program evaluates it: higher-ranked hole card first,
// then the table cards.
Hand evaluated(const std::array<CardCode, 7>& codes, int hole1, int hole2, CardCode& card1,
               CardCode& card2) {
    Hand hand = reference::dealtHand(codes, hole1, hole2, card1, card2);
    holdem::sortHand(hand);
    holdem::classifyHand(hand, card1, card2);
    return hand;
}

void describeDealsOf(const std::array<CardCode, 7>& codes, std::int32_t best, Tally& tally) {
    const int flushSuit = reference::flushSuitOf(codes);
    CardCode card1 = 0;
    CardCode card2 = 0;
    // The hole cards count only in the flush section: a hand without a flush gets the same slots
    // whichever two cards are the hole cards, so its slots are found once for all 21 deals.
    const Hand once = evaluated(codes, 0, 1, card1, card2);
    const bool flush = once[0] == holdem::Flush || once[0] == holdem::StraightFlush;
    std::uint64_t pattern = 0;
    if (!flush) {
        std::uint64_t& number = tally.patternOfSlots[slotsKey(once)];
        if (number == 0) {
            tally.factsByPattern.resize(tally.factsByPattern.size() + kRanks * kRanks);
            number = tally.factsByPattern.size() / (kRanks * kRanks);
        }
        pattern = number - 1;
    }
    for (int hole1 = 0; hole1 < 7; ++hole1) {
        for (int hole2 = hole1 + 1; hole2 < 7; ++hole2) {
            ++tally.deals;
            bool same = false;
            std::uint64_t facts = 0;
            if (flush) {
                const Hand hand = evaluated(codes, hole1, hole2, card1, card2);
                facts = reference::sentenceFacts(best, flushSuit, card1, card2).packed();
                same = agrees(tally.factsByKey[describedKey(slotsKey(hand), card1, card2)], facts);
            } else {
                card1 = codes[hole1];
                card2 = codes[hole2];
                if (rankOf(card2) > rankOf(card1)) std::swap(card1, card2);
                facts = reference::sentenceFacts(best, flushSuit, card1, card2).packed();
                const std::size_t at =
                    (pattern * kRanks + rankOf(card1) - 2) * kRanks + rankOf(card2) - 2;
                same = agrees(tally.factsByPattern[at], facts);
            }
            if (!same && ++tally.disagreements == 1) {
                std::ostringstream text;
                text << "hole " << card1 << ' ' << card2 << ", cards";
                for (CardCode code : codes) text << ' ' << code;
                text << ": the model says "
                     << reference::sentenceText(reference::SentenceFacts::unpacked(facts));
                tally.example = text.str();
            }
        }
    }
}

TEST(DescriptionExhaustiveTest, EveryDealGetsTheModelsSentence) {
    const reference::FiveCardTable table;
    const auto tallies =
        reference::forEveryHand<Tally>([&](const std::array<int, 7>& cards, Tally& tally) {
            std::array<CardCode, 7> codes{};
            for (int i = 0; i < 7; ++i) codes[i] = codeOf(cards[i]);
            describeDealsOf(codes, table.bestOfSeven(cards), tally);
        });

    // Within each worker, deals that give describeHand the same input got the same model facts;
    // now across workers, and then each input's sentence against the model's, once.
    FlatMap all;
    std::int64_t deals = 0;
    for (const Tally& tally : tallies) {
        deals += tally.deals;
        EXPECT_EQ(tally.disagreements, 0) << tally.example;
        tally.factsByKey.forEach([&](std::uint64_t key, std::uint64_t facts) {
            EXPECT_TRUE(agrees(all[key], facts)) << key;
        });
        tally.patternOfSlots.forEach([&](std::uint64_t slots, std::uint64_t number) {
            for (int r1 = 0; r1 < kRanks; ++r1) {
                for (int r2 = 0; r2 < kRanks; ++r2) {
                    const std::uint64_t facts =
                        tally.factsByPattern[((number - 1) * kRanks + r1) * kRanks + r2];
                    if (facts == 0) continue;
                    const std::uint64_t key = describedKey(slots, r1 + 2, r2 + 2);
                    EXPECT_TRUE(agrees(all[key], facts)) << key;
                }
            }
        });
    }
    EXPECT_EQ(deals, 2'809'475'760);
    int inputs = 0;
    all.forEach([&](std::uint64_t key, std::uint64_t facts) {
        ++inputs;
        const auto [hand, holes] = fromKey(key);
        std::string sentence;
        holdem::describeHand(hand, holes[0], holes[1], sentence);
        EXPECT_EQ(sentence, reference::sentenceText(reference::SentenceFacts::unpacked(facts)))
            << key;
    });
    std::cout << deals << " deals, " << inputs << " different inputs to the description\n";
}

}  // namespace
