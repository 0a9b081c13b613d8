#pragma once
// Constants of the Lieng table. The table's manager adds its own (action types and their texts) here.

namespace ConstantLieng {

// A seat's last action in the hand.
enum ActionType : int {
    ACTION_NONE = 0,
    ACTION_UP_BO = 1,  // folded
    ACTION_THEO = 2,   // called
    ACTION_TO = 3,     // raised
    ACTION_ALL_IN = 4, // all in
};

struct Constants {
    static constexpr int ACTION_COUNT = 5;
    static constexpr const char* TEN_ACTION[ACTION_COUNT] = {"", "Úp bỏ", "Theo", "Tố", "Chơi tới bến"};
    // Raise multipliers of the stake, in the order the raise list tries them.
    static constexpr int BET_RATE_COUNT = 8;
    static constexpr int BET_BUTTON_RATE[BET_RATE_COUNT] = {1, 2, 3, 4, 5, 10, 15, 20};

    // Names of the revealed hands by LiengRules::GetPairType. Kind 0 is always shown as its points
    // (SCORE_FORMAT), so its name is empty.
    static constexpr int PAIR_COUNT = 5;
    static constexpr const char* TEN_PAIR[PAIR_COUNT] = {"", "Ảnh", "Liêng", "Liêng đồng chất", "Sáp"};
    // Colour (0xRRGGBB) of the seat's score text for each kind.
    static constexpr int PAIR_COLOR[PAIR_COUNT] = {0x8DD3F0, 0x23F025, 0xDCF95E, 0xFFEE00, 0xFF0D0D};
    static constexpr const char* SCORE_FORMAT = "%ld điểm";
};

}  // namespace ConstantLieng
