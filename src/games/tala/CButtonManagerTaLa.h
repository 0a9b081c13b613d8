#pragma once
// The handlers of the Ta La table's own buttons: ready, draw, eat, discard, lay down, send and arrange.
// Each checks the own action with the rule core, shows the notice of a refusal or sends the request.
// No state of its own; it works on the manager it is given.

#include <string>

class CGameManagerTaLa;

class CButtonManagerTaLa {
public:
    static constexpr const char* TEXT_NO_CARD = "Chưa chọn lá bài để đánh";
    static constexpr const char* TEXT_MANY_CARDS = "Chỉ được chọn 1 lá bài để đánh";
    static constexpr const char* TEXT_THROW_IN_EATEN_MELD =
        "Không thể đánh lá bài này do là phỏm với lá bài đã ăn";
    static constexpr const char* TEXT_MUST_LAY_DOWN = "Bạn phải hạ phỏm tương ứng với cây ăn đã";
    static constexpr const char* TEXT_SEND_NOT_ALLOWED = "Lựa chọn của bạn không hợp lệ!!!";
    static constexpr const char* TEXT_SEND_IN_EATEN_MELD =
        "Lá bài bạn chọn nằm trong phỏm với lá bài đã ăn!!!";
    static constexpr const char* TEXT_SEND_NOT_YET = "Bạn chưa được phép gửi bài";
    static constexpr const char* TEXT_SEND_BAD_CARD = "Lá bài bạn chọn không hợp lệ";
    static constexpr const char* TEXT_BAD_MELD = "Phỏm bạn chọn không hợp lệ";

    void Ready_OnClick(CGameManagerTaLa& m) const;
    void BocBai_OnClick(CGameManagerTaLa& m) const;
    void AnBai_OnClick(CGameManagerTaLa& m) const;
    void DanhBai_OnClick(CGameManagerTaLa& m) const;
    void HaBai_OnClick(CGameManagerTaLa& m) const;
    void GuiBai_OnClick(CGameManagerTaLa& m) const;
    void XepBai_OnClick(CGameManagerTaLa& m) const;
};
