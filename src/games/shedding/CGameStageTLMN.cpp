/*
 * Builds the hidden Tien Len table: node, size and visibility first, then the shared widgets and
 * four buttons, and the captions last. The buttons are made with empty text and named in InitLang,
 * so the captions can be set again without rebuilding the widgets.
 */
#include "games/shedding/CGameStageTLMN.h"

#include "games/shedding/SheddingAssets.h"
#include "util/Layout.h"

void CGameStageTLMN::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageTLMN::InitStage() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int y = static_cast<int>(c::WINDOW_HEIGHT - 330 * g);
    BuildCommon(shedding::Table::TienLen, [&] {
        // Ready takes the middle of the row, with play and pass 150 scaled units to its right and
        // left.
        shedstage::BuildGameButton(*this, btnReady, asset::BTN_SHED_GREEN, 35, w / 2, y, "");
        shedstage::BuildGameButton(*this, btnDanhBai, asset::BTN_SHED_PURPLE, 40,
                                   static_cast<int>(w / 2 + 150 * g), y, "");
        shedstage::BuildGameButton(*this, btnBoLuot, asset::BTN_SHED_RED, 40,
                                   static_cast<int>(w / 2 - 150 * g), y, "");
        shedstage::BuildGameButton(*this, btnBoChon, asset::BTN_SHED_RED, 40, static_cast<int>(w - 300 * g),
                                   y, "");
    });
    InitLang();
}

void CGameStageTLMN::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnBoLuot.SetText(std::string("Bỏ Lượt"));
    btnBoChon.SetText(std::string("Bỏ Chọn"));
    btnDanhBai.SetText(std::string("Đánh Bài"));
}
