#pragma once
// Constants of the Xi To table. The table's manager adds its own (action types and their texts) here.

namespace ConstantXiTo {

struct ConstantXiTo {
    // Names of the revealed hands, indexed by the hand kind XiToRules::GetPairType returns.
    static constexpr int PAIR_COUNT = 9;
    static constexpr const char* TEN_PAIR[PAIR_COUNT] = {
        "Mậu", "Đôi", "Thú", "Sám cô", "Sảnh", "Thùng", "Cù lũ", "Tứ quý", "Thùng phá sảnh",
    };
};

}  // namespace ConstantXiTo
