/*
 * Builds the dealer, the deck, the seats and the betting buttons once, then leaves play to the
 * manager, which gets the ticks and the clicks. The deck image is also published through the
 * shared view, whose address the manager's base class receives when the manager is constructed.
 * Each showing clears the table before the new manager starts.
 */
#include "games/betting/CGameStageXiTo.h"

#include "games/betting/BettingAssets.h"
#include "net/CNetwork.h"
#include "platform/engine/SpriteFrameCache.h"
#include "table/CTableStage.h"
#include "util/CSpriteNames.h"
#include "util/Layout.h"

void CGameStageXiTo::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageXiTo::InitStage() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    imgDealer.Load(asset::IMG_TABLE_GIRL);
    imgDealer.SetAnchorPointCenter();
    imgDealer.CNode::SetScale(g);
    imgDealer.Move(w / 2, c::Scaled(100));
    AddChild(&imgDealer);
    // Without the card back in the frame cache, the deck becomes a node with no picture, so that
    // the scaling, placing and adding below still have a node to work on.
    if (engine::SpriteFrame* back = engine::SpriteFrameCache::Instance().GetSpriteFrameByName(sprite::CARD_BACK)) {
        imgDeck.LoadWithSpriteFrame(back);
    } else {
        imgDeck.Create();
    }
    imgDeck.SetAnchorPointCenter();
    imgDeck.CNode::SetScale(g);
    // Reads the dealer's position and height, so the dealer must be loaded and placed first. At a
    // scale of 1, with a dealer 160 high at y 100, the deck's centre is at 100 + 80 + 40 = 220.
    imgDeck.Move(imgDealer.GetX(), imgDealer.GetY() + imgDealer.GetHeight() / 2 + c::Scaled(40));
    AddChild(&imgDeck);
    std::vector<CBettingSeat*> list;
    for (CPlayerXiTo& seat : seats) {
        list.push_back(&seat);
    }
    BuildCommon(betting::Table::XiTo, list, true, static_cast<int>(c::WINDOW_HEIGHT / 2 + 110 * g));
    // The view only points at the deck; the stage keeps owning the image.
    view.deck = &imgDeck;
    const int y = btnReady.GetY();
    BuildButton(btnTo, asset::BTN_BET_GREEN, 40, btnReady.GetX(), y, "");
    // The row is chained from btnReady in steps of 300 scaled units: btnNhuongTo at -300, btnTheo
    // at -600 and btnUpBo at -900.
    BuildButton(btnNhuongTo, asset::BTN_BET_RED, 40, btnReady.GetX() - c::Scaled(300), y, "");
    BuildButton(btnTheo, asset::BTN_BET_PURPLE, 40, btnNhuongTo.GetX() - c::Scaled(300), y, "");
    BuildButton(btnUpBo, asset::BTN_BET_RED, 40, btnTheo.GetX() - c::Scaled(300), y, "");
    BuildNotice();
    InitLang();
}

void CGameStageXiTo::InitLang() {
    btnReady.SetText(std::string("SẴN SÀNG"));
    btnTo.SetText(std::string("TỐ"));
    btnNhuongTo.SetText(std::string("NHƯỜNG TỐ"));
    btnTheo.SetText(std::string("THEO"));
    btnUpBo.SetText(std::string("ÚP BỎ"));
}

void CGameStageXiTo::OnUpdate(float dt) {
    tablestage::UpdateStage(manager, dt);
}

void CGameStageXiTo::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        // Clearing after Start could remove what the new manager has just shown.
        ClearStage();
        manager = CGameManagerXiTo(this);
        manager.Start();
    }
}

void CGameStageXiTo::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}

void CGameStageXiTo::ClearStage() {
    ResetCommon();
    for (CButton* button : {&btnTo, &btnNhuongTo, &btnTheo, &btnUpBo}) {
        if (button->IsCreated()) {
            button->SetVisible(false);
        }
    }
}
