/*
 * Builds the widgets of the Ta La table and gathers pointers to them in view, through which a
 * board reaches them. Init creates the node and runs InitStage, which takes the top bar, texts and
 * notice line from the shared shedding builders and makes the cards, seats and buttons itself.
 * Frame updates and button clicks are passed on to the manager, so no rule of the game is decided
 * here. ClearStage works on the same widgets to bring back an empty table.
 */
#include "games/tala/CGameStageTaLa.h"

#include "games/shedding/CShedStage.h"
#include "games/shedding/SheddingAssets.h"
#include "net/CNetwork.h"
#include "util/Layout.h"

namespace {

// Caption colour of the draw and lay-down buttons; the discard button has the same purple picture
// but keeps its default caption colour.
constexpr int kCaptionBlue = 0xD0F6FF;

// Loads a button hidden and adds it to the stage. The caller must still place it, and can read its
// height only after this call.
void GameButton(CFrame& stage, CButton& button, const char* picture, int textSize) {
    button.Load(picture, textSize, c::GUI_SCALE);
    button.SetVisible(false);
    stage.AddChild(&button);
}

}  // namespace

void CGameStageTaLa::Init() {
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    // The base version is called by name because the stage's own SetVisible goes through
    // tablestage::ShowStage, which is meant for a real showing.
    CNode::SetVisible(false);
    InitStage();
}

void CGameStageTaLa::InitStage() {
    seatCount = tala::kSeatCount;
    // Built again (a second start of the engine) the stage lists its widgets afresh.
    view = CTaLaView();
    // The top bar, the texts and the notice line stand where the shedding tables have theirs.
    CShedView shared;
    shedstage::BuildTopBar(*this, {&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, shared);
    BuildCards();
    BuildSeats();
    const CShedTexts texts{&textTitle, &textWaiting, &textEffect, &boxNotice, &textNotice};
    shedstage::BuildTexts(*this, texts, shared);
    BuildButtons();
    shedstage::BuildNotice(*this, texts, shared);
    // This assignment replaces the whole table part of view, so the seats and widgets below must
    // be added after it, and the shared builders must have run before it.
    view.table = shared.table;
    for (CPlayerTaLa& seat : seats) {
        view.table.seats.push_back(&seat);
    }
    view.table.readyButton = &btnReady;
    view.table.waitingText = &textWaiting;
    view.table.effectText = &textEffect;
    view.title = shared.title;
    view.waiting = shared.waiting;
    view.effect = shared.effect;
    view.stage = this;
    InitLang();
}

void CGameStageTaLa::BuildCards() {
    const float g = c::GUI_SCALE;
    const int cx = c::WINDOW_WIDTH / 2;
    const int cy = c::WINDOW_HEIGHT / 2;
    for (int i = 0; i < CARD_COUNT; ++i) {
        CCardTala& card = cards[i];
        // Card ids start at 1 while the list starts at 0: the card with id 1 is view.cards[0], and
        // id 10 is view.cards[9].
        card.Load(i + 1, tala::kCardScale * g);
        card.SetAnchorPointCenter();
        card.Move(cx, cy);
        card.SetVisible(false);
        AddChild(&card);
        card.HandleEventCallback(this);
        view.cards.push_back(&card);
    }
    // These two are extra widgets outside view.cards. They load card 1 only to have a picture, at
    // the full GUI scale, and get neither dragging nor the stage's event callback.
    for (CCardTala* card : {&stockCard, &flyingCard}) {
        card->Load(1, g);
        card->SetAnchorPointCenter();
        card->draggable = false;
        card->Move(cx, cy);
        AddChild(card);
    }
    stockCard.SetVisible(false);
    flyingCard.SetVisible(false);
    flyingCard.SetZOrder(100);
    textStockCount.CreateWithBMFont(static_cast<int>(90 * g), 0, 2);
    textStockCount.Move(cx, cy);
    textStockCount.SetVisible(false);
    AddChild(&textStockCount);
    view.stock = &stockCard;
    view.flying = &flyingCard;
    view.stockCount = &textStockCount;
}

void CGameStageTaLa::BuildSeats() {
    const tala::CScreen screen{c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
    for (int i = 0; i < tala::kSeatCount; ++i) {
        CPlayerTaLa& seat = seats[i];
        seat.CreatePlayer(tala::kSeatScale * c::GUI_SCALE);
        const tala::CSeatPlace place = tala::SeatPlace(screen, i);
        seat.Move(place.at.x, place.at.y);
        // A negative style means the seat keeps the one CreatePlayer gave it.
        if (place.style >= 0) {
            seat.SetStyle(place.style);
        }
        CImage& badge = seat.GetCardBadge();
        // The shift is added to the badge's present x, so it comes after the seat is created and
        // styled.
        badge.Move(badge.GetX() + place.badgeShift, badge.GetY());
        badge.SetVisible(false);
        seat.SetZOrder(100);
        AddChild(&seat);
        view.seats.push_back(&seat);
    }
}

void CGameStageTaLa::BuildButtons() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    GameButton(*this, btnReady, asset::BTN_SHED_GREEN, 35);
    btnReady.Move(static_cast<int>(w - 200 * g), static_cast<int>(h - btnReady.GetHeight() / 2 - 40 * g));
    // The buttons stack from the discard button, each y taken from one already placed, so the
    // order matters. Draw shares the discard place, and eat and send share the next. With discard
    // at y 600 and all heights 80, eat and send stand at 520 and lay-down at 440.
    const int right = static_cast<int>(w - 150 * g);
    GameButton(*this, btnDanhBai, asset::BTN_SHED_PURPLE, 40);
    btnDanhBai.Move(right, btnReady.GetY());
    GameButton(*this, btnBocBai, asset::BTN_SHED_PURPLE, 40);
    btnBocBai.SetTextColor(kCaptionBlue);
    btnBocBai.Move(right, btnReady.GetY());
    GameButton(*this, btnAnBai, asset::BTN_SHED_GREEN, 40);
    btnAnBai.Move(right, btnDanhBai.GetY() - btnAnBai.GetHeight());
    GameButton(*this, btnGuiBai, asset::BTN_SHED_GREEN, 40);
    btnGuiBai.Move(right, btnDanhBai.GetY() - btnGuiBai.GetHeight());
    GameButton(*this, btnHaPhom, asset::BTN_SHED_PURPLE, 40);
    btnHaPhom.SetTextColor(kCaptionBlue);
    btnHaPhom.Move(right, btnGuiBai.GetY() - btnHaPhom.GetHeight());
    GameButton(*this, btnXepBai, asset::BTN_SHED_RED, 40);
    btnXepBai.Move(static_cast<int>(btnXepBai.GetWidth() / 2 + 30 * g),
                   static_cast<int>(btnGuiBai.GetY() - btnXepBai.GetHeight() + 20 * g));
    view.ready = &btnReady;
    view.arrange = &btnXepBai;
    view.discard = &btnDanhBai;
    view.draw = &btnBocBai;
    view.eat = &btnAnBai;
    view.send = &btnGuiBai;
    view.layDown = &btnHaPhom;
}

void CGameStageTaLa::InitLang() {
    btnReady.SetText(std::string("Sẵn Sàng"));
    btnXepBai.SetText(std::string("Xếp Bài"));
    btnDanhBai.SetText(std::string("Đánh Bài"));
    btnBocBai.SetText(std::string("Bốc Bài"));
    btnGuiBai.SetText(std::string("Gửi Bài"));
    btnAnBai.SetText(std::string("Ăn Bài"));
    btnHaPhom.SetText(std::string("Hạ Phỏm"));
}

void CGameStageTaLa::OnUpdate(float dt) {
    tablestage::UpdateStage(manager, dt);
}

void CGameStageTaLa::SetVisible(bool visible) {
    tablestage::ShowStage(*this, visible);
}

void CGameStageTaLa::ClearStage() {
    for (CPlayerTaLa& seat : seats) {
        seat.Leave();
    }
    // A temporary board is enough here, since it hides the cards through view; the manager's own
    // board is not used.
    CTaLaBoard board;
    board.Attach(&view);
    board.HideAllCards();
    for (CText* text : {&textWaiting, &textTitle}) {
        if (text->IsCreated()) {
            text->SetText(std::string());
        }
    }
    for (CButton* button :
         {&btnReady, &btnXepBai, &btnDanhBai, &btnBocBai, &btnAnBai, &btnGuiBai, &btnHaPhom}) {
        if (button->IsCreated()) {
            button->SetVisible(false);
        }
    }
    if (boxNotice.IsCreated()) {
        boxNotice.SetVisible(false);
    }
}

void CGameStageTaLa::OnClickButton(CButton* button) {
    manager.OnClickButton(button);
}
