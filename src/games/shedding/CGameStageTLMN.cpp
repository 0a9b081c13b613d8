#include "games/shedding/CGameStageTLMN.h"

#include "games/shedding/CShedStage.h"
#include "games/shedding/SheddingAssets.h"
#include "net/CNetwork.h"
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
    const int readyY = static_cast<int>(c::WINDOW_HEIGHT - 330 * g);
    seatCount = SEAT_COUNT;
    // Built again (a second start of the engine) the stage lists its widgets afresh.
    view = CShedView();
    shedstage::BuildTopBar(*this, {&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, view);
    shedstage::BuildGameButton(*this, btnReady, asset::BTN_SHED_GREEN, 35, w / 2, readyY, "");
    shedstage::BuildGameButton(*this, btnDanhBai, asset::BTN_SHED_PURPLE, 40,
                               static_cast<int>(w / 2 + 150 * g), readyY, "");
    shedstage::BuildGameButton(*this, btnBoLuot, asset::BTN_SHED_RED, 40, static_cast<int>(w / 2 - 150 * g),
                               readyY, "");
    shedstage::BuildGameButton(*this, btnBoChon, asset::BTN_SHED_RED, 40, static_cast<int>(w - 300 * g),
                               readyY, "");
    const CShedTexts texts{&textTitle, &textWaiting, &textEffect, &boxNotice, &textNotice};
    shedstage::BuildTexts(*this, texts, view);
    std::vector<CPlayerShed*> seatList;
    for (CPlayerTLMN& seat : seats) {
        seatList.push_back(&seat);
    }
    shedstage::BuildSeats(*this, seatList, shedding::Table::TienLen, view);
    std::vector<CCardTLMN*> cardList;
    for (CCardTLMN& card : cards) {
        cardList.push_back(&card);
    }
    shedstage::BuildCards(*this, cardList, view);
    shedstage::BuildNotice(*this, texts, view);
    view.ready = &btnReady;
    view.pass = &btnBoLuot;
    view.deselect = &btnBoChon;
    view.play = &btnDanhBai;
    InitLang();
}

void CGameStageTLMN::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnBoLuot.SetText(std::string("Bỏ Lượt"));
    btnBoChon.SetText(std::string("Bỏ Chọn"));
    btnDanhBai.SetText(std::string("Đánh Bài"));
}

void CGameStageTLMN::OnUpdate(float dt) {
    manager.Update(dt);
    Network.ProcessEvents();
}

void CGameStageTLMN::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (!visible) {
        return;
    }
    shedstage::ResetView(view);
    manager = CGameManagerTLMN(&view);
    manager.Start();
}

void CGameStageTLMN::ClearStage() {
    shedstage::ResetView(view);
}

void CGameStageTLMN::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}
