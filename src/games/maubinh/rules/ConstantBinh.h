#pragma once
// Constants of the Mau Binh table: the row categories, their names and the card codes.
// Codes run from 5 to 56: value = code / 4 rounded up (2 to 14, 11 the jack, 14 the ace); suit class =
// code mod 4, so the four cards of value v are 4v-3, 4v-2, 4v-1 and 4v (classes 1, 2, 3, 0). Ascending
// codes are ordered by value and, within a value, by class 1, 2, 3, 0.

namespace ConstantBinh {

// The category of a row, weakest first.
enum PairType : int {
    kHighCard = 0,       // "Mậu thầu"
    kPair = 1,           // "Đôi"
    kTwoPairs = 2,       // "Thú"
    kThreeOfAKind = 3,   // "Sám cô"
    kStraight = 4,       // "Sảnh"
    kFlush = 5,          // "Thùng"
    kFullHouse = 6,      // "Cù lũ"
    kFourOfAKind = 7,    // "Tứ quý"
    kStraightFlush = 8,  // "Thùng phá sảnh"
};

constexpr int PAIR_TYPE_COUNT = 9;

// The row names by category.
constexpr const char* TYPE_NAMES[PAIR_TYPE_COUNT] = {
    "Mậu thầu", "Đôi", "Thú", "Sám cô", "Sảnh", "Thùng", "Cù lũ", "Tứ quý", "Thùng phá sảnh",
};

constexpr long FIRST_CARD_CODE = 5;
constexpr long LAST_CARD_CODE = 56;
constexpr long CARD_ACE = 14;

// The three rows of a hand: Chi 1 of three cards at positions 0 to 2, Chi 2 and Chi 3 of five cards at 3
// to 7 and 8 to 12.
constexpr int HAND_SIZE = 13;
constexpr int CHI1_SIZE = 3;
constexpr int CHI5_SIZE = 5;

constexpr bool IsCardCode(long code) {
    return code >= FIRST_CARD_CODE && code <= LAST_CARD_CODE;
}

// Division by four rounded up, exact and overflow-free for every long, so that rows built from any
// codes compare without undefined behaviour.
constexpr long CardValue(long code) {
    return code / 4 + (code % 4 > 0 ? 1 : 0);
}

// Suit class 0 to 3 of a valid code.
constexpr int CardClass(long code) {
    return static_cast<int>(code % 4);
}

}  // namespace ConstantBinh
