/*
 * Builds the widgets of the Chan table, hands pointers to them to the game manager through one
 * shared view, and forwards frames and clicks to that manager. Init creates everything once and
 * leaves the stage hidden. Each later showing resets the widgets and starts a new manager on the
 * same view. The view points at members of the stage, so the stage must outlive the manager and
 * must not be moved.
 */
#include "games/chan/CGameStageChan.h"

#include "games/chan/ChanAssets.h"
#include "games/chan/rules/ChanCard.h"
#include "games/shedding/CShedStage.h"
#include "net/CNetwork.h"
#include "util/Layout.h"

namespace {

constexpr float kSeatScale = 0.7f;
// The captions of "CHÍU" and "Ù".
constexpr int kWinCaptionColor = 10614093;

int Px(float v) {
    return static_cast<int>(v);
}

void BuildButton(CFrame& stage, CButton& button, const char* picture, int x, int y) {
    button.Load(picture, 40, c::GUI_SCALE);
    button.Move(x, y);
    button.SetVisible(false);
    stage.AddChild(&button);
}

}  // namespace

void CGameStageChan::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    CNode::SetVisible(false);
    InitStage();
}

// The order is binding. BuildPictures sets the centre that BuildCards uses, and BuildButtons
// replaces view.table as a whole, so the seats and notice must be added to it afterwards. The
// manager comes last, when the view is filled.
void CGameStageChan::InitStage() {
    view = CChanView();
    view.stage = this;
    BuildPictures();
    BuildButtons();
    BuildCards();
    BuildSeats();
    BuildTexts();
    InitLang();
    manager = CGameManagerChan(&view);
}

void CGameStageChan::BuildPictures() {
    const float s = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    imgBackground.Load(asset::IMG_CHAN_BACKGROUND);
    imgBackground.SetAnchorPointCenter();
    imgBackground.CNode::SetScale(s);
    imgBackground.Move(w / 2, h / 2);
    AddChild(&imgBackground);
    imgDisc.Load(asset::IMG_CHAN_DISC);
    imgDisc.SetAnchorPointCenter();
    imgDisc.CNode::SetScale(0.8f * s);
    view.centerX = w / 2;
    // The disc sits 160 scaled units above the middle of the window, as y grows downwards. The
    // cards and the pile points take their position from this centre.
    view.centerY = Px(static_cast<float>(h) / 2 - 160 * s);
    imgDisc.Move(view.centerX, view.centerY);
    AddChild(&imgDisc);
    const int d = Px(170 * s);
    // The points run bottom, right, top, left, the same order as the seats in BuildSeats. Changing
    // one order without the other would put piles in front of the wrong player.
    view.pilePoints = {{{view.centerX, view.centerY + d},
                        {view.centerX + d, view.centerY},
                        {view.centerX, view.centerY - d},
                        {view.centerX - d, view.centerY}}};
    imgStock.Load(chan::CardPicture(chan::kFaceDown));
    imgStock.SetAnchorPointCenter();
    imgStock.CNode::SetScale(0.4f * s);
    imgStock.SetRotation(60);
    imgStock.Move(view.centerX + imgDisc.GetWidth() / 4, view.centerY - imgDisc.GetHeight() / 4);
    imgStock.SetVisible(false);
    AddChild(&imgStock);
    textStockCount.Create(Px(24 * s), 0, 0, 0, 2, 0xFFFFFF);
    // The stock card is turned by 60 and its count by -30, so the figure stands at a right angle
    // to the card.
    textStockCount.SetRotation(-30);
    textStockCount.Move(imgStock.GetX() + Px(22 * s), imgStock.GetY() - Px(20 * s));
    textStockCount.SetVisible(false);
    AddChild(&textStockCount);
    view.disc = &imgDisc;
    view.stockPicture = &imgStock;
    view.stockCount = &textStockCount;
}

void CGameStageChan::BuildButtons() {
    const float s = c::GUI_SCALE;
    // Only the table part of this temporary view is kept. The assignment below overwrites
    // view.table completely, so nothing may be stored there earlier.
    CShedView bar;
    shedstage::BuildTopBar(*this, {&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, bar);
    view.table = bar.table;
    imgPot.Load(asset::IMG_CHAN_POT);
    imgPot.SetAnchorPointCenter();
    imgPot.CNode::SetScale(0.75f * s);
    imgPot.Move(btnOnlineGift.GetX() - Px(130 * s), btnBack.GetY());
    imgPot.SetVisible(false);
    AddChild(&imgPot);
    textPot.CreateWithBMFont(Px(40 * s), 0, 2);
    textPot.Move(imgPot.GetX(), imgPot.GetY() + Px(20 * s) + imgPot.GetHeight() / 2);
    textPot.SetVisible(false);
    AddChild(&textPot);
    // The pot stays readable above the top seat's piles, which may reach it.
    imgPot.SetZOrder(150);
    textPot.SetZOrder(150);
    view.potIcon = &imgPot;
    view.potLabel = &textPot;

    // Loaded only to measure the button height and never added to the stage. At scale 1 a picture
    // 100 high puts the row 50 + 40 = 90 above the window's lower edge.
    CImage probe;
    probe.Load(asset::BTN_CHAN_GREEN);
    const int y = Px(static_cast<float>(c::WINDOW_HEIGHT) - probe.GetHeight() * s / 2 - 40 * s);
    const int right = Px(static_cast<float>(c::WINDOW_WIDTH) - 210 * s);
    const int left = Px(210 * s);
    // Several buttons share a spot: four stand at left and five at right. They start hidden, and
    // code that shows one must hide the others in that spot, or they will overlap.
    BuildButton(*this, btnXemNoc, asset::BTN_CHAN_PURPLE, left, y);
    BuildButton(*this, btnReady, asset::BTN_CHAN_GREEN, right, y);
    BuildButton(*this, btnBocBai, asset::BTN_CHAN_PURPLE, left + Px(300 * s), y);
    BuildButton(*this, btnAn, asset::BTN_CHAN_GREEN, left, y);
    BuildButton(*this, btnChiu, asset::BTN_CHAN_GREEN, left, y);
    BuildButton(*this, btnU, asset::BTN_CHAN_GREEN, left, y);
    BuildButton(*this, btnDanhBai, asset::BTN_CHAN_GREEN, right, y);
    BuildButton(*this, btnDuoi, asset::BTN_CHAN_PURPLE, right, y);
    BuildButton(*this, btnBoChiu, asset::BTN_CHAN_RED, right, y);
    BuildButton(*this, btnBoU, asset::BTN_CHAN_RED, right, y);
    btnChiu.SetTextColor(kWinCaptionColor);
    btnU.SetTextColor(kWinCaptionColor);
    view.stock = &btnXemNoc;
    view.ready = &btnReady;
    view.draw = &btnBocBai;
    view.eat = &btnAn;
    view.chiu = &btnChiu;
    view.u = &btnU;
    view.dealt = &btnDanhBai;
    view.pass = &btnDuoi;
    view.skipChiu = &btnBoChiu;
    view.skipU = &btnBoU;
}

void CGameStageChan::BuildCards() {
    view.cards.clear();
    for (int i = 0; i < CARD_WIDGETS; ++i) {
        CCardChan& card = cards[i];
        // The first CARD_COUNT widgets show the card equal to their index, so widget 5 is card 5.
        // The remaining ones are face down. The view's list keeps this order, so an index is valid
        // in both.
        card.Load(i < CChanView::CARD_COUNT ? i : chan::kFaceDown, c::GUI_SCALE);
        card.Move(view.centerX, view.centerY);
        card.SetVisible(false);
        AddChild(&card);
        // Routes the card's events to the stage.
        card.HandleEventCallback(this);
        view.cards.push_back(&card);
    }
}

void CGameStageChan::BuildSeats() {
    const float s = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    struct SeatPlace {
        int x, y, style;
    };
    // Screen seats run bottom, right, top, left, with seat 0 for the local player. A style of -1
    // means SetStyle is not called and the seat keeps the look CreatePlayer gave it.
    const SeatPlace places[SEAT_COUNT] = {
        {Px(static_cast<float>(w) / 2 + 65 * s), Px(static_cast<float>(h) - 230 * s), 2},
        {Px(static_cast<float>(w) - 70 * s), h / 2, 3},
        {w / 2, Px(170 * s), -1},
        {Px(200 * s), h / 2, 2},
    };
    view.seats.clear();
    view.table.seats.clear();
    for (int i = 0; i < SEAT_COUNT; ++i) {
        CPlayerChan& seat = seats[i];
        seat.CreatePlayer(kSeatScale * s);
        seat.SetScreenIndex(i);
        seat.Move(places[i].x, places[i].y);
        if (places[i].style >= 0) {
            seat.SetStyle(places[i].style);
        }
        // Stacking order is seats at 100, the pot at 150, flying cash at 200 and the notice at
        // 1000. New widgets have to fit into this range.
        seat.SetZOrder(100);
        AddChild(&seat);
        view.seats.push_back(&seat);
        view.table.seats.push_back(&seat);
    }
}

void CGameStageChan::BuildTexts() {
    const float s = c::GUI_SCALE;
    textTitle.Create(Px(60 * s), 0, 0, 0, 2, 0xFFFFFF);
    textTitle.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    AddChild(&textTitle);
    textEffect.CreateWithBMFont(Px(60 * s), 0, 2);
    // The effect text starts fully transparent rather than hidden, so showing it is a matter of
    // opacity.
    textEffect.SetOpacity(0);
    textEffect.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    AddChild(&textEffect);
    view.title = &textTitle;
    view.effect = &textEffect;
    CShedView notice;
    shedstage::BuildNotice(*this, {nullptr, nullptr, nullptr, &boxNotice, &textNotice}, notice);
    boxNotice.SetZOrder(1000);
    // Just these two pointers are copied. Assigning the whole table, as BuildButtons does, would
    // drop the seats and top bar already entered.
    view.table.noticeText = notice.table.noticeText;
    view.table.noticeHolder = notice.table.noticeHolder;
}

void CGameStageChan::InitLang() {
    btnXemNoc.SetText(std::string("XEM NỌC"));
    btnReady.SetText(std::string("SẴN SÀNG"));
    btnBocBai.SetText(std::string("BỐC BÀI"));
    btnAn.SetText(std::string("ĂN"));
    btnChiu.SetText(std::string("CHÍU"));
    btnU.SetText(std::string("Ù"));
    btnDanhBai.SetText(std::string("ĐÁNH BÀI"));
    btnDuoi.SetText(std::string("DƯỚI"));
    btnBoChiu.SetText(std::string("BỎ CHÍU"));
    btnBoU.SetText(std::string("BỎ Ù"));
}

// The manager is updated before network events are processed, so a change made by an event is
// first seen by the manager's Update in the next frame.
void CGameStageChan::OnUpdate(float dt) {
    manager.Update(dt);
    Network.ProcessEvents();
}

// Showing the stage discards the previous manager with all its state. The widgets are reset first
// because they outlive it, and Start comes last, on a clean table. Hiding leaves the manager in
// place.
void CGameStageChan::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        ResetView();
        manager = CGameManagerChan(&view);
        manager.Start();
    }
}

void CGameStageChan::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}

void CGameStageChan::ResetView() {
    for (CPlayerChan& seat : seats) {
        seat.LeaveRoom();
    }
    // A temporary board on the same view does the hiding, so the reset does not depend on the
    // manager that is about to be replaced.
    CChanBoard board;
    board.Attach(&view);
    board.HideAll();
    for (CButton* button : {&btnXemNoc, &btnReady, &btnBocBai, &btnAn, &btnChiu, &btnU, &btnDanhBai, &btnDuoi,
                            &btnBoChiu, &btnBoU}) {
        button->SetVisible(false);
    }
    for (CNode* node : {static_cast<CNode*>(&imgStock), static_cast<CNode*>(&textStockCount),
                        static_cast<CNode*>(&imgPot), static_cast<CNode*>(&textPot),
                        static_cast<CNode*>(&boxNotice)}) {
        node->SetVisible(false);
    }
    // The title is emptied, not hidden, because SetGameInf only writes its text and would not make
    // it visible again.
    textTitle.SetText(std::string());
}

// Lighter than ResetView: seats go through Leave instead of LeaveRoom, four buttons are hidden,
// and the cards, pot, title and manager stay untouched.
void CGameStageChan::ClearStage() {
    for (CPlayerChan& seat : seats) {
        seat.Leave();
    }
    for (CButton* button : {&btnReady, &btnBocBai, &btnAn, &btnXemNoc}) {
        button->SetVisible(false);
    }
}

void CGameStageChan::XepBai() {
    manager.XepBai();
}

void CGameStageChan::XepLai() {
    manager.XepLai();
}
