/*
 * Lays out the table once, then runs game after game on it through a replaceable manager. Init
 * builds the widgets and records their addresses in view, through which the manager reaches them;
 * so view must be filled before the first showing, and the stage must stay at one address.
 * SetVisible(true) wipes what the last manager left, puts a new one over the same view and starts
 * it, while hiding leaves the manager as it is. Ticks and button taps are passed on to the manager
 * held at that moment.
 */
#include "games/maubinh/CGameStageBinh.h"

#include "games/maubinh/rules/ConstantBinh.h"
#include "games/shedding/SheddingAssets.h"
#include "net/CNetwork.h"
#include "platform/engine/SpriteFrameCache.h"
#include "table/CTableStage.h"
#include "util/CSpriteNames.h"
#include "util/Layout.h"

namespace {

constexpr float kSeatScale = 0.7f;
constexpr float kBackScale = 0.8f;

}  // namespace

void CGameStageBinh::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageBinh::InitStage() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    const binh::CScreen screen{w, h, g};
    seatCount = SEAT_COUNT;
    // Built again (a second start of the engine) the stage lists its widgets afresh.
    view = CBinhView();
    view.stage = this;
    tablestage::BuildTopBar(*this, {&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, view.table);

    // The game buttons at the right, "So Bài" over "Đổi Chi" over "Xếp Bài" (where "Xếp Lại" also stands).
    tablestage::BuildGameButton(*this, btnReady, asset::BTN_SHED_GREEN, 35, 0, 0, "");
    // Needs the height of the built button. At g = 1 with buttons 80 high it lands at h - 80,
    // btnDoiChi at h - 160 and btnSoBai at h - 240.
    btnReady.Move(static_cast<int>(w - 200 * g), static_cast<int>(h - btnReady.GetHeight() / 2 - 40 * g));
    const int x = static_cast<int>(w - 150 * g);
    tablestage::BuildGameButton(*this, btnXepBai, asset::BTN_SHED_PURPLE, 40, x, btnReady.GetY(), "");
    tablestage::BuildGameButton(*this, btnXepLai, asset::BTN_SHED_RED, 40, x, btnReady.GetY(), "");
    tablestage::BuildGameButton(*this, btnDoiChi, asset::BTN_SHED_RED, 40, x, 0, "");
    btnDoiChi.Move(x, btnReady.GetY() - btnDoiChi.GetHeight());
    tablestage::BuildGameButton(*this, btnSoBai, asset::BTN_SHED_GREEN, 40, x, 0, "");
    btnSoBai.Move(x, btnDoiChi.GetY() - btnDoiChi.GetHeight());

    tablestage::BuildTexts(*this, textTitle, textWaiting, textEffect);
    for (CText& text : textRowNames) {
        text.CreateWithBMFont(static_cast<int>(50 * g), 0, 2);
        text.SetAnchorPointCenter();
        AddChild(&text);
        view.rowNames.push_back(&text);
    }
    textTimer.CreateWithBMFont(static_cast<int>(90 * g), 0, 2);
    // Above the face-down backs, whose z-orders run from 0 to 38.
    textTimer.SetZOrder(100);
    textTimer.Move(static_cast<int>(btnOnlineGift.GetX() - 115 * g), btnOnlineGift.GetY());
    AddChild(&textTimer);

    for (int i = 0; i < SEAT_COUNT; ++i) {
        CPlayerBinh& seat = seats[i];
        seat.CreatePlayer(kSeatScale * g);
        const binh::CSeatPlace place = binh::SeatPlace(screen, i);
        seat.Move(place.at.x, place.at.y);
        // With a negative style from SeatPlace the seat keeps the look CreatePlayer gave it.
        if (place.style >= 0) {
            seat.SetStyle(place.style);
        }
        CImage& badge = seat.GetCardBadge();
        badge.Move(badge.GetX() + place.badgeShift, badge.GetY());
        AddChild(&seat);
        view.seats.push_back(&seat);
        // The same seats go into both lists in the same order, so an index means the same seat in
        // each.
        view.table.seats.push_back(&seat);
    }
    for (int i = 0; i < BACK_COUNT; ++i) {
        CImage& back = backs[i];
        back.LoadWithSpriteFrame(engine::SpriteFrameCache::Instance().GetSpriteFrameByName(sprite::CARD_BACK));
        back.SetScale(kBackScale * g);
        back.SetAnchorPointCenter();
        back.SetZOrder(static_cast<float>(i));
        back.SetVisible(false);
        // Seat 0 gets no backs. With 13 to a seat, i = 12 belongs to seat 1, i = 13 to seat 2 and
        // i = 38 to seat 3. The seats must already be placed.
        CPlayerBinh& owner = seats[1 + i / binh::BACKS_PER_SEAT];
        back.Move(owner.GetX(), owner.GetY());
        AddChild(&back);
        view.backs.push_back(&back);
    }
    for (int i = 0; i < CARD_COUNT; ++i) {
        CCardBinh& card = cards[i];
        // Codes run on without gaps, so the widget loaded with a code sits at index code -
        // FIRST_CARD_CODE, here and in view.cards.
        const int code = static_cast<int>(ConstantBinh::FIRST_CARD_CODE) + i;
        card.Load(code, g);
        card.SetAnchorPointCenter();
        card.SetCardNumber(code);
        card.Move(w / 2, h / 2);
        card.SetVisible(false);
        AddChild(&card);
        card.HandleEventCallback(this);
        view.cards.push_back(&card);
    }
    tablestage::BuildNotice(*this, boxNotice, textNotice, view.table);
    view.table.readyButton = &btnReady;
    view.table.waitingText = &textWaiting;
    view.table.effectText = &textEffect;
    view.xepBai = &btnXepBai;
    view.doiChi = &btnDoiChi;
    view.soBai = &btnSoBai;
    view.xepLai = &btnXepLai;
    view.title = &textTitle;
    view.timer = &textTimer;
    InitLang();
}

// The buttons were built with empty captions; setting them apart from the layout lets this run
// again without rebuilding a widget.
void CGameStageBinh::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnXepLai.SetText(std::string("Xếp Lại"));
    btnXepBai.SetText(std::string("Xếp Bài"));
    btnDoiChi.SetText(std::string("Đổi Chi"));
    btnSoBai.SetText(std::string("So Bài"));
}

void CGameStageBinh::OnUpdate(float dt) {
    tablestage::UpdateStage(manager, dt);
}

void CGameStageBinh::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        // The table of an earlier visit goes with the manager that laid it out.
        manager.ClearBoard();
        ClearStage();
        for (CText* text : {&textTitle, &textWaiting}) {
            text->SetText(std::string());
        }
        boxNotice.SetVisible(false);
        // Assigning a whole new manager drops the state of the last game. It takes the address of
        // view, so InitStage must have run before Start.
        manager = CGameMannagerBinh(&view);
        manager.Start();
    }
}

void CGameStageBinh::ClearStage() {
    for (CPlayerBinh& seat : seats) {
        seat.Leave();
    }
}

void CGameStageBinh::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}
