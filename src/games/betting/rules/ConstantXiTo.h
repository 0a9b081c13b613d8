#pragma once
// Constants of the Xi To table. The table's manager adds its own (action types and their texts) here.

namespace ConstantXiTo {

// A seat's last action in the betting round.
enum ActionTypeXiTo : int {
    ACTION_NONE = 0,
    ACTION_UP_BO = 1,        // folded
    ACTION_THEO = 2,         // called
    ACTION_NHUONG_TO = 3,    // checked
    ACTION_TO = 4,           // raised by another amount
    ACTION_TO_QUARTER = 5,   // a quarter of the pot
    ACTION_TO_HALF = 6,      // half the pot
    ACTION_TO_ALL = 7,       // the whole pot
    ACTION_TO_DOUBLE = 8,    // twice the pot
    ACTION_ALL_IN = 9,       // all in
};

struct ConstantXiTo {
    static constexpr int ACTION_COUNT = 10;
    static constexpr const char* TEN_ACTION[ACTION_COUNT] = {
        "", "Úp bỏ", "Theo", "Nhường tố", "Tố", "Tố 1/4", "Tố 1/2", "Tố tất cả", "Tố gấp đôi", "Chơi tới bến",
    };
    // Names of the revealed hands, indexed by the hand kind XiToRules::GetPairType returns.
    static constexpr int PAIR_COUNT = 9;
    static constexpr const char* TEN_PAIR[PAIR_COUNT] = {
        "Mậu", "Đôi", "Thú", "Sám cô", "Sảnh", "Thùng", "Cù lũ", "Tứ quý", "Thùng phá sảnh",
    };
};

}  // namespace ConstantXiTo
