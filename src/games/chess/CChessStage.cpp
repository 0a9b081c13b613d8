/*
 * Builds the widgets both chess tables share and records pointers to them in `view`, through which
 * the manager reaches them. InitStage has to run first: it lays out the board, texts, seats and
 * buttons, several of them placed from the measured size or position of an earlier one, and then
 * fills the view. ClearStage empties what a game leaves on those widgets. Because the view points
 * at members of the stage object itself, the stage must stay at one address.
 */
#include "games/chess/CChessStage.h"

#include "games/chess/ChessAssets.h"
#include "table/CTableStage.h"
#include "table/TableAssets.h"
#include "util/Layout.h"

namespace {

constexpr float kSeatScale = 0.7f;

void GameButton(CFrame& stage, CButton& button, const char* picture, int textSize, int x, int y) {
    button.Load(picture, textSize, c::GUI_SCALE);
    button.Move(x, y);
    button.SetVisible(false);
    stage.AddChild(&button);
}

}  // namespace

void CChessStageBase::InitStage(CBanCoView& board, const char* titleName, bool coUp) {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    Create();
    SetSize(w, h);
    CNode::SetVisible(false);
    // Starting from a fresh view empties the table's seat list, so the push_back calls below leave
    // exactly two entries.
    view = CChessView();
    seatCount = SEAT_COUNT;

    boardPicture.Load(asset::IMG_BAN_CO);
    boardPicture.SetAnchorPointCenter();
    boardPicture.SetScale(g);
    boardPicture.Move(w / 2, h / 2);
    AddChild(&boardPicture);
    boardFrame.Create();
    boardFrame.SetScale(g);
    boardFrame.Move(boardPicture.GetX() - boardPicture.GetWidth() / 2,
                    boardPicture.GetY() + boardPicture.GetWidth() / 2);
    AddChild(&boardFrame);
    board.Build(boardFrame, this);

    textTitle.Create(static_cast<int>(45 * g), 0, 0, 0, 2, 0xFFFFFF);
    textTitle.SetOpacity(190.0f / 255.0f);
    textTitle.Move(boardPicture.GetX(), boardPicture.GetY());
    AddChild(&textTitle);
    textCentre.Create(static_cast<int>(60 * g), 0, 0, 0, 2, 0xFFFFFF);
    textCentre.Move(w / 2, h / 2);
    AddChild(&textCentre);
    textEffect.CreateWithBMFont(static_cast<int>(60 * g), 0, 2);
    textEffect.SetOpacity(0);
    textEffect.Move(w / 2, h / 2);
    AddChild(&textEffect);

    const int boardLeft = boardPicture.GetX() - boardPicture.GetWidth() / 2;
    const int boardRight = boardPicture.GetX() + boardPicture.GetWidth() / 2;
    // Seat 0 goes left of the board and seat 1 right. CreatePlayer comes before SetStyle because
    // the chess widgets are laid out only once they exist. Both seat lists of the view get the
    // same pointers in the same order, so an index names the same seat in either.
    for (int i = 0; i < SEAT_COUNT; ++i) {
        CPlayerCoTuong& seat = seats[i];
        seat.CreatePlayer(kSeatScale * g);
        seat.Move(i == 0 ? boardLeft - static_cast<int>(180 * g) : boardRight + static_cast<int>(330 * g),
                  static_cast<int>(300 * g));
        seat.SetStyle(i == 0 ? 2 : 3);
        AddChild(&seat);
        view.seats[i] = &seat;
        view.table.seats.push_back(&seat);
    }

    tablestage::BuildTopBar(*this, CTableTopBar{&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, view.table);
    GameButton(*this, btnReady, asset::BTN_CHESS_GREEN, 35, 0, 0);
    // The position depends on the button's height, which is known only after loading, hence the
    // provisional 0, 0 above.
    btnReady.Move(static_cast<int>(w - 240 * g), static_cast<int>(h - btnReady.GetHeight() / 2 - 40 * g));
    // Draw takes the exact place of ready, so the two are meant to be shown one at a time.
    GameButton(*this, btnXinHoa, asset::BTN_CHESS_GREEN, 40, btnReady.GetX(), btnReady.GetY());
    GameButton(*this, btnXinThua, asset::BTN_CHESS_RED, 40, static_cast<int>(240 * g), btnReady.GetY());
    tablestage::BuildNotice(*this, boxNotice, textNotice, view.table);

    view.board = &board;
    view.ready = &btnReady;
    view.draw = &btnXinHoa;
    view.resign = &btnXinThua;
    view.title = &textTitle;
    view.centre = &textCentre;
    view.effect = &textEffect;
    view.table.readyButton = &btnReady;
    // The table's waiting text and the chess centre text are one widget: writing either replaces
    // the other.
    view.table.waitingText = &textCentre;
    view.table.effectText = &textEffect;
    view.titleName = titleName;
    view.coUp = coUp;
    InitLang();
}

void CChessStageBase::InitLang() {
    btnXinHoa.SetText(std::string(CChessManager::TEXT_DRAW));
    btnXinThua.SetText(std::string(CChessManager::TEXT_RESIGN));
}

void CChessStageBase::ClearStage() {
    for (CPlayerCoTuong& seat : seats) {
        seat.Leave();
    }
    if (view.board != nullptr) {
        view.board->ResetBanCo();
        view.board->Model().SetMySide(ConStantCoTuong::PHE_NONE);
        view.board->Model().SetSideToMove(ConStantCoTuong::PHE_NONE);
        // Runs last so that it sees the model with both sides already set to none.
        view.board->Sync();
    }
    for (CText* text : {&textTitle, &textCentre}) {
        if (text->IsCreated()) {
            text->SetText(std::string());
        }
    }
    for (CButton* button : {&btnReady, &btnXinHoa, &btnXinThua}) {
        if (button->IsCreated()) {
            button->SetVisible(false);
        }
    }
    if (boxNotice.IsCreated()) {
        boxNotice.SetVisible(false);
    }
}
