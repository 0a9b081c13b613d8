/*
 * Builds the hidden Sam table: the shared widgets through BuildCommon, the table's own row of
 * buttons in its callback, and last their Vietnamese captions. Init creates the stage's node
 * before InitStage adds children to it, and InitLang runs at the end because it writes to buttons
 * that must already exist.
 */
#include "games/shedding/CGameStageSam.h"

#include "games/shedding/SheddingAssets.h"
#include "util/Layout.h"

void CGameStageSam::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageSam::InitStage() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    // The whole button row shares this height, 330 layout units scaled by g above the bottom edge.
    const int y = static_cast<int>(c::WINDOW_HEIGHT - 330 * g);
    BuildCommon(shedding::Table::Sam, [&] {
        shedstage::BuildGameButton(*this, btnReady, asset::BTN_SHED_GREEN, 35, w / 2, y, "");
        shedstage::BuildGameButton(*this, btnSam, asset::BTN_SHED_GREEN, 40,
                                   static_cast<int>(w / 2 + 300 * g), y, "");
        shedstage::BuildGameButton(*this, btnKhongSam, asset::BTN_SHED_RED, 40,
                                   static_cast<int>(w / 2 - 300 * g), y, "");
        shedstage::BuildGameButton(*this, btnDanhBai, asset::BTN_SHED_PURPLE, 40,
                                   static_cast<int>(w / 2 + 150 * g), y, "");
        shedstage::BuildGameButton(*this, btnBoLuot, asset::BTN_SHED_RED, 40,
                                   static_cast<int>(w / 2 - 150 * g), y, "");
        shedstage::BuildGameButton(*this, btnBoChon, asset::BTN_SHED_RED, 40, static_cast<int>(w - 300 * g),
                                   y, "");
    });
    // Only Sam fills these two view pointers; at Tien Len they keep their null default, so shared
    // code must allow for that.
    view.declare = &btnSam;
    view.decline = &btnKhongSam;
    InitLang();
}

void CGameStageSam::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnBoLuot.SetText(std::string("Bỏ Lượt"));
    btnBoChon.SetText(std::string("Bỏ Chọn"));
    btnDanhBai.SetText(std::string("Đánh Bài"));
    btnSam.SetText(std::string("SÂM"));
    btnKhongSam.SetText(std::string("KHÔNG SÂM"));
}
