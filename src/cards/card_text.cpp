// Cards read from and written as short text.
#include "holdem/cards/card_text.h"

#include <stdexcept>

namespace holdem {

namespace {

constexpr std::string_view kCardHelp =
    "is not a card: a rank of 2-9, T or 10, J, Q, K, A and a suit of h, c, d, s, such as Ah";

// The most characters of a text that a message quotes, so that any text gives a short message.
constexpr std::size_t kMostQuoted = 12;

constexpr Rank kTen = 10;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, kMostQuoted)) +
           (text.size() > kMostQuoted ? "...\"" : "\"");
}

// The card that begins at `at`, moving `at` past it; 0, leaving `at` anywhere, when none begins
// there.
CardCode readCard(std::string_view text, std::size_t& at) {
    Rank rank = 0;
    if (text.substr(at, 2) == "10") {
        rank = kTen;
        at += 2;
    } else {
        rank = rankOfCharacter(text[at]);
        ++at;
    }
    const Suit suit = at < text.size() ? suitOfCharacter(text[at]) : Suit{0};
    if (rank == 0 || suit == 0) return 0;
    ++at;
    return makeCard(suit, rank);
}

}  // namespace

std::vector<CardCode> cardsOfText(std::string_view text) {
    std::vector<CardCode> cards;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at])) ++at;
        if (at == text.size()) return cards;
        const std::size_t start = at;
        const std::string where = "card " + std::to_string(cards.size() + 1) + ": ";
        const CardCode card = readCard(text, at);
        if (card == 0) {
            std::size_t end = start;
            while (end < text.size() && !isBlank(text[end])) ++end;
            throw std::invalid_argument(where + quoted(text.substr(start, end - start)) + " " +
                                        std::string(kCardHelp));
        }
        for (std::size_t earlier = 0; earlier < cards.size(); ++earlier) {
            if (cards[earlier] == card) {
                throw std::invalid_argument(where + textOfCard(card) + " (" + std::to_string(card) +
                                            ") is card " + std::to_string(earlier + 1) + " again");
            }
        }
        cards.push_back(card);
    }
}

CardCode cardOfText(std::string_view text) {
    std::size_t at = 0;
    const CardCode card = text.empty() ? 0 : readCard(text, at);
    if (card == 0 || at != text.size())
        throw std::invalid_argument(quoted(text) + " " + std::string(kCardHelp));
    return card;
}

std::string textOfCard(CardCode card) {
    if (!isValidCard(card))
        throw std::invalid_argument(std::to_string(card) + " is not a card code");
    return {kRankCharacters[static_cast<std::size_t>(rankOf(card) - kTwo)],
            kSuitCharacters[static_cast<std::size_t>(suitOf(card) - kHearts)]};
}

}  // namespace holdem
