// The direct model of equity: deals first, then boards, as plainly as it can be written.
#include "equity_model.h"

#include <algorithm>

namespace reference {

namespace {

int numberOf(Code code) {
    return (suitOf(code) - 1) * 13 + rankOf(code) - 2;
}

struct Model {
    const std::vector<std::vector<ModelHand>>& ranges;
    const std::vector<int>& board;
    const FiveCardTable& judge;
    ModelResult result;
    std::vector<std::array<int, 2>> dealt;
    std::vector<std::array<Code, 2>> held;
    double weight = 1;
    std::vector<ModelPlayer> ofDeal;
    std::uint64_t dealShowdowns = 0;

    void deal(std::size_t player, std::vector<bool>& used) {
        if (player == ranges.size()) {
            // The deal's own integer counts, then weighted all at once: adding each showdown's
            // weight to a large sum would lose more of its bits than the calculator may.
            ofDeal.assign(ranges.size(), ModelPlayer{});
            dealShowdowns = 0;
            std::vector<int> full = board;
            everyBoard(full, used, 0);
            addDeal();
            return;
        }
        for (const auto& hand : ranges[player]) {
            const int a = numberOf(hand.cards[0]);
            const int b = numberOf(hand.cards[1]);
            if (used[a] || used[b] || hand.weight == 0) continue;
            used[a] = used[b] = true;
            dealt[player] = {a, b};
            held[player] = hand.cards;
            const double before = weight;
            weight *= hand.weight;
            deal(player + 1, used);
            weight = before;
            used[a] = used[b] = false;
        }
    }

    void everyBoard(std::vector<int>& full, std::vector<bool>& used, int from) {
        if (full.size() == 5) {
            showdown(full);
            return;
        }
        for (int card = from; card < kDeck; ++card) {
            if (used[card]) continue;
            used[card] = true;
            full.push_back(card);
            everyBoard(full, used, card + 1);
            full.pop_back();
            used[card] = false;
        }
    }

    void showdown(const std::vector<int>& full) {
        std::vector<std::int32_t> values;
        for (const auto& hole : dealt) {
            std::array<int, 7> seven{hole[0], hole[1], full[0], full[1], full[2], full[3], full[4]};
            std::sort(seven.begin(), seven.end());
            values.push_back(judge.bestOfSeven(seven));
        }
        const std::int32_t best = *std::max_element(values.begin(), values.end());
        const auto winners =
            static_cast<std::uint64_t>(std::count(values.begin(), values.end(), best));
        for (std::size_t p = 0; p < values.size(); ++p) {
            ModelPlayer& player = ofDeal[p];
            ++player.categories[static_cast<std::size_t>(categoryOf(values[p]))];
            if (values[p] != best) continue;
            if (winners == 1) {
                ++player.wins;
            } else {
                player.tieShares += kModelPotShares / winners;
            }
        }
        ++dealShowdowns;
    }

    void addDeal() {
        result.showdowns += dealShowdowns;
        const auto showdowns = static_cast<double>(dealShowdowns);
        for (std::size_t p = 0; p < ofDeal.size(); ++p) {
            const ModelPlayer& counted = ofDeal[p];
            ModelPlayer& player = result.players[p];
            ModelWeighted& hand = player.hands[held[p]];
            const auto wins = static_cast<double>(counted.wins);
            const auto tieShares = static_cast<double>(counted.tieShares);
            player.wins += counted.wins;
            player.tieShares += counted.tieShares;
            player.weighted.showdowns += weight * showdowns;
            player.weighted.wins += weight * wins;
            player.weighted.tieShares += weight * tieShares;
            hand.showdowns += weight * showdowns;
            hand.wins += weight * wins;
            hand.tieShares += weight * tieShares;
            for (std::size_t k = 0; k < counted.categories.size(); ++k) {
                player.categories[k] += counted.categories[k];
                player.weighted.categories[k] +=
                    weight * static_cast<double>(counted.categories[k]);
            }
        }
    }
};

}  // namespace

ModelResult directEquity(const std::vector<std::vector<ModelHand>>& ranges,
                         const std::vector<Code>& board, const std::vector<Code>& dead,
                         const FiveCardTable& judge) {
    std::vector<bool> used(kDeck, false);
    std::vector<int> boardNumbers;
    for (Code card : board) {
        used[numberOf(card)] = true;
        boardNumbers.push_back(numberOf(card));
    }
    for (Code card : dead) used[numberOf(card)] = true;
    Model model{ranges,
                boardNumbers,
                judge,
                {},
                std::vector<std::array<int, 2>>(ranges.size()),
                std::vector<std::array<Code, 2>>(ranges.size()),
                1,
                {},
                0};
    model.result.players.resize(ranges.size());
    model.deal(0, used);
    return model.result;
}

}  // namespace reference
