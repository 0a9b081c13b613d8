#pragma once
// Card codes of the betting tables.
// Xi To and Lieng deal codes 5 to 56: value = code / 4 rounded up (2 to 14, the ace 14), suit class =
// code mod 4. Ba Cay deals codes 1 to 36: value = code / 4 rounded up (1 to 9, the ace 1), suit rank =
// code mod 4 with 0 counting as 4 (4 "rô" highest, 1 "bích" lowest).
// Codes come from the server, so every rule checks them with these helpers before using them.

#include <vector>

namespace BettingCards {

// Division by four rounded up. Exact for every long, negative ones included, and free of overflow,
// unlike (code + 3) / 4 or a float multiplication.
constexpr long CeilQuarter(long code) {
    return code / 4 + (code % 4 > 0 ? 1 : 0);
}

constexpr bool IsDeck52Code(long code) {
    return code >= 5 && code <= 56;
}
constexpr bool IsBaCayCode(long code) {
    return code >= 1 && code <= 36;
}

// Suit rank of a valid Ba Cay code: 1 to 4.
constexpr int BaCaySuitRank(long code) {
    return code % 4 == 0 ? 4 : static_cast<int>(code % 4);
}

// True when every code is a card of the 52-card deck and no code repeats: a hand the server can deal.
bool IsDeck52Hand(const std::vector<long>& codes);

// The same for the 36-card Ba Cay deck.
bool IsBaCayHand(const std::vector<long>& codes);

// The values of a 52-card-deck hand in the order given; empty when the hand is not one the server can
// deal.
std::vector<long> Deck52Values(const std::vector<long>& codes);

}  // namespace BettingCards
