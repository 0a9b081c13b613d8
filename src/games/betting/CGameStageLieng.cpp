/*
 * Builds the widgets once, then runs the table by passing the frame tick and the clicks to the
 * manager. Taps on cards take the same path as button clicks, since the stage registers itself as
 * the listener of each card. A showing clears the widgets, assigns a new manager to the member and
 * starts it, in that order.
 */
#include "games/betting/CGameStageLieng.h"

#include "games/betting/BettingAssets.h"
#include "net/CNetwork.h"
#include "table/CTableStage.h"
#include "util/Layout.h"

void CGameStageLieng::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageLieng::InitStage() {
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    std::vector<CBettingSeat*> list;
    for (CPlayerLieng& seat : seats) {
        list.push_back(&seat);
    }
    BuildCommon(betting::Table::Lieng, list, true, h / 2 + c::Scaled(100));
    // The stage hears the cards' taps, the own ones turn them up.
    for (CPlayerLieng& seat : seats) {
        // Cards of all the seats are registered, not just the own ones, so the code behind
        // OnClickButton has to tell them apart.
        for (int i = 0; i < seat.GetCardCount(); ++i) {
            seat.Card(i).HandleEventCallback(this);
        }
    }
    const int y = btnReady.GetY();
    BuildButton(btnTo, asset::BTN_BET_GREEN, 40, btnReady.GetX(), y, "");
    // Each button is placed from the one before: with btnReady at x, btnTo is at x, btnUpBo at x -
    // 300 and btnTheo at x - 600 in scaled units. Moving btnReady moves the whole row.
    BuildButton(btnUpBo, asset::BTN_BET_RED, 40, btnReady.GetX() - c::Scaled(300), y, "");
    BuildButton(btnTheo, asset::BTN_BET_GREEN, 40, btnUpBo.GetX() - c::Scaled(300), y, "");
    BuildButton(btnLatBai, asset::BTN_BET_GREEN, 40, w - c::Scaled(560), h - c::Scaled(250), "");
    btnLatBai.SetScale(0.9f * c::GUI_SCALE);
    BuildNotice();
    InitLang();
}

void CGameStageLieng::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnTo.SetText(std::string("TỐ"));
    btnUpBo.SetText(std::string("ÚP BỎ"));
    btnTheo.SetText(std::string("THEO"));
    btnLatBai.SetText(std::string("XEM BÀI"));
}

void CGameStageLieng::OnUpdate(float dt) {
    tablestage::UpdateStage(manager, dt);
}

void CGameStageLieng::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        ClearStage();
        manager = CGameManagerLieng(this);
        // Start runs on the member, not on the temporary: the raise picker's callback keeps the
        // manager's address, which has to stay valid after this method.
        manager.Start();
    }
}

void CGameStageLieng::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}

void CGameStageLieng::ClearStage() {
    ResetCommon();
    for (CButton* button : {&btnTo, &btnUpBo, &btnTheo, &btnLatBai}) {
        // The test lets the table be cleared even before InitStage has built the buttons.
        if (button->IsCreated()) {
            button->SetVisible(false);
        }
    }
}
