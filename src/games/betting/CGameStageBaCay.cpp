/*
 * Builds the table's widgets once through Init, then lets each SetVisible(true) clear them and
 * start a new manager. OnUpdate drives that manager, the open pop-ups and the network, and
 * OnClickButton passes clicks on to the manager. The pot and the arrow have helpers of their own,
 * because each is a group or an animation that has to change as a whole. The clearing code and the
 * helpers test IsCreated, so they do nothing to widgets that InitStage has not built yet.
 */
#include "games/betting/CGameStageBaCay.h"

#include "games/betting/BettingAssets.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/Ease.h"
#include "platform/engine/IntervalActions.h"
#include "net/CNetwork.h"
#include "table/TableAssets.h"
#include "util/Layout.h"

void CGameStageBaCay::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    // Hidden without starting anything: the manager's Start runs only from SetVisible(true).
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageBaCay::InitStage() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    std::vector<CBettingSeat*> list;
    for (CPlayerBaCay& seat : seats) {
        // The list points into the stage's own array, so the pointers hold for as long as the
        // stage exists.
        list.push_back(&seat);
    }
    // This comes before the other widgets, because the code below takes its positions from
    // btnOnlineGift and btnReady, which this method does not build itself.
    BuildCommon(betting::Table::BaCay, list, false, h / 2 + c::Scaled(100));
    for (CPlayerBaCay& seat : seats) {
        seat.GetSideBetButton().HandleEventCallback(this);
        seat.GetJoinBetButton().HandleEventCallback(this);
    }
    // The countdown beside the gift button.
    countdownRing.LoadProgressTimer(asset::IMG_PROGRESS, 30, g * 0.6f);
    countdownRing.Move(btnOnlineGift.GetX() - c::Scaled(130), btnOnlineGift.GetY() + c::Scaled(20));
    countdownRing.SetTimerPercent(100);
    countdownRing.SetVisible(false);
    AddChild(&countdownRing);
    textCountdown.Create(c::Scaled(70), 0, 0, 0, 2, 0xff0000);
    textCountdown.Move(countdownRing.GetX(), countdownRing.GetY() - c::Scaled(5));
    textCountdown.SetVisible(false);
    AddChild(&textCountdown);
    // The game buttons share the ready button's place; one shows at a time.
    const int y = btnReady.GetY();
    BuildButton(btnDatCuoc, asset::BTN_BET_GREEN, 40, btnReady.GetX(), y, "");
    BuildButton(btnNguaBai, asset::BTN_BET_GREEN, 40, btnReady.GetX(), y, "");
    // Stands 300 scaled units to the left of the shared place, so it can be shown beside whichever
    // button is there.
    BuildButton(btnBetInfo, asset::BTN_BET_GREEN, 30, btnReady.GetX() - c::Scaled(300), y, "");
    // The pot.
    imgPot.Load(asset::IMG_GA);
    imgPot.SetAnchorPointCenter();
    imgPot.CNode::SetScale(g);
    imgPot.Move(w / 2 - c::Scaled(150), h / 2 - c::Scaled(50));
    imgPot.SetVisible(false);
    AddChild(&imgPot);
    textPot.CreateWithBMFont(c::Scaled(50), 0, 2);
    // The x of 0 is provisional: SetPotText on the next line works out the real one and keeps this
    // y.
    textPot.Move(0, imgPot.GetY() - c::Scaled(35));
    SetPotText("0");
    textPot.SetVisible(false);
    AddChild(&textPot);
    imgCurrency.Load(asset::IMG_VESSA);
    imgCurrency.SetAnchorPointCenter();
    imgCurrency.CNode::SetScale(g * 0.6f);
    imgCurrency.Move(imgPot.GetX() + imgPot.GetWidth() / 2 + c::Scaled(20), textPot.GetY());
    imgCurrency.SetVisible(false);
    AddChild(&imgCurrency);
    btnVaoGa.Load(asset::BTN_BET_GREEN, 40, g * 0.7f);
    btnVaoGa.Move(imgPot.GetX() + c::Scaled(180), imgPot.GetY() + c::Scaled(35));
    btnVaoGa.SetVisible(false);
    AddChild(&btnVaoGa);
    // The dealer draw.
    cardBocCai.Load(3, g * 1.3f);
    cardBocCai.SetAnchorPointCenter();
    cardBocCai.Move(w / 2, h / 2);
    // Above widgets of a lower order, but below the two pop-ups, which use 100.
    cardBocCai.SetZOrder(10);
    cardBocCai.SetVisible(false);
    AddChild(&cardBocCai);
    imgArrow.Load(asset::IMG_ARROW_DOWN);
    imgArrow.SetAnchorPointCenter();
    imgArrow.CNode::SetScale(g);
    imgArrow.Move(w / 2, h / 2 - c::Scaled(120));
    imgArrow.SetVisible(false);
    AddChild(&imgArrow);
    // The pop-ups on top.
    betMenu.Load(CBaCayBetMenu::ROWS, g);
    betMenu.SetZOrder(100);
    AddChild(&betMenu);
    cuocBienMenu.Load(g);
    cuocBienMenu.SetZOrder(100);
    AddChild(&cuocBienMenu);
    cuocBienMenu.GetOkButton().HandleEventCallback(this);
    cuocBienMenu.GetCancelButton().HandleEventCallback(this);
    BuildNotice();
    InitLang();
}

// Needs the buttons to exist: they are built with empty captions and get their words here.
void CGameStageBaCay::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnDatCuoc.SetText(std::string("Cược"));
    btnBetInfo.SetText(std::string("TT Cược"));
    btnNguaBai.SetText(std::string("Ngửa Bài"));
    btnVaoGa.SetText(std::string("Vào gà"));
}

// The network events come last, so whatever they change is first seen by the manager's tick in the
// next call.
void CGameStageBaCay::OnUpdate(float dt) {
    manager.Update(dt);
    if (betMenu.GetVisible()) {
        betMenu.OnUpdate(dt);
    }
    if (cuocBienMenu.GetVisible()) {
        cuocBienMenu.OnUpdate(dt);
    }
    Network.ProcessEvents();
}

// The widgets are cleared before Start, so the clearing cannot wipe what the new manager puts on
// the table. Hiding leaves the widgets and the manager as they are until the next showing. A call
// with true on a stage already shown also starts the table afresh.
void CGameStageBaCay::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        ClearStage();
        manager = CGameManagerBaCay(this);
        manager.Start();
    }
}

void CGameStageBaCay::OnClickButton(CButton* button) {
    if (button == &btnBetInfo) {
        // The panel is opened by the stage itself; there is no return here, so the manager hears
        // this click as well.
        betMenu.Show(btnBetInfo.GetX() - c::Scaled(300), btnBetInfo.GetY() - c::Scaled(200));
    }
    manager.OnClickButton(button);
}

void CGameStageBaCay::ClearStage() {
    ResetCommon();
    for (CButton* button : {&btnVaoGa, &btnDatCuoc, &btnNguaBai, &btnBetInfo}) {
        if (button->IsCreated()) {
            button->SetVisible(false);
        }
    }
    SetVaoGa(false);
    // The arrow goes through its helper rather than the list below, because its endless animation
    // must be stopped too.
    ShowArrow(false);
    for (CNode* node : {static_cast<CNode*>(&countdownRing), static_cast<CNode*>(&textCountdown),
                        static_cast<CNode*>(&cardBocCai), static_cast<CNode*>(&betMenu),
                        static_cast<CNode*>(&cuocBienMenu)}) {
        if (node->IsCreated()) {
            node->SetVisible(false);
        }
    }
}

void CGameStageBaCay::SetVaoGa(bool shown) {
    for (CNode* node : {static_cast<CNode*>(&imgPot), static_cast<CNode*>(&btnVaoGa),
                        static_cast<CNode*>(&imgCurrency), static_cast<CNode*>(&textPot)}) {
        // Each widget is tested by itself, so a group that is only partly built is handled too.
        if (node->IsCreated()) {
            node->SetVisible(shown);
        }
    }
}

void CGameStageBaCay::SetPotText(const std::string& text) {
    if (!textPot.IsCreated()) {
        return;
    }
    textPot.SetText(text);
    // Half the text's width is part of x, so the text is placed anew whenever its length changes.
    // With the pot at x 500, its width 100, the text's width 80 and a scale of 1, x is 500 + 50 +
    // 60 + 40 = 650.
    textPot.Move(imgPot.GetX() + imgPot.GetWidth() / 2 + c::Scaled(60) + textPot.GetWidth() / 2, textPot.GetY());
}

void CGameStageBaCay::ShowArrow(bool shown) {
    if (!imgArrow.IsCreated()) {
        return;
    }
    // Stopping and moving back come first in both cases. An arrow stopped halfway would otherwise
    // keep its offset and drift with each showing, and a second call with true would run two loops
    // at once.
    imgArrow.StopAllAction();
    imgArrow.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2 - c::Scaled(120));
    imgArrow.SetVisible(shown);
    if (shown) {
        const engine::Vec2 up(0, 40 * c::GUI_SCALE);
        auto rise = engine::EaseAction::Create(engine::MoveBy::Create(0.5f, up), engine::EaseKind::RateIn, 0.3f);
        auto fall = engine::EaseAction::Create(engine::MoveBy::Create(0.5f, engine::Vec2(-up.x, -up.y)),
                                               engine::EaseKind::RateIn, 0.3f);
        // The fall is the exact opposite of the rise, so each round ends where it began. One round
        // takes 0.5 + 0.1 + 0.5 + 0.1 = 1.2 seconds.
        imgArrow.RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
            {rise, engine::DelayTime::Create(0.1f), fall, engine::DelayTime::Create(0.1f)})));
    }
}
