/*
 * Builds the widgets a shedding table shows and records pointers to them in a CShedView, through
 * which later code reaches them. Generic pieces are passed on to tablestage, while seats and cards
 * are set up here, the seats at the places SeatPlace computes. The seat and card builders append
 * to the view's lists, so BuildCommon starts each build from a fresh view. ResetView later follows
 * the same pointers to empty the table.
 */
#include "games/shedding/CShedStage.h"

#include "table/CTableStage.h"
#include "util/Layout.h"

namespace shedstage {

void BuildTopBar(CFrame& stage, const CShedTopBar& bar, CShedView& view) {
    tablestage::BuildTopBar(stage, bar, view.table);
}

void BuildGameButton(CFrame& stage, CButton& button, const char* picture, int textSize, int x, int y,
                     const char* caption) {
    tablestage::BuildGameButton(stage, button, picture, textSize, x, y, caption);
}

void BuildTexts(CFrame& stage, const CShedTexts& texts, CShedView& view) {
    // These three pointers are dereferenced at once, so the caller must have set them all.
    tablestage::BuildTexts(stage, *texts.title, *texts.waiting, *texts.effect);
    view.title = texts.title;
    view.waiting = texts.waiting;
    view.effect = texts.effect;
    view.table.waitingText = texts.waiting;
    view.table.effectText = texts.effect;
}

void BuildSeats(CFrame& stage, const std::vector<CPlayerShed*>& seats, shedding::Table table,
                CShedView& view) {
    constexpr float kSeatScale = 0.7f;
    const float g = c::GUI_SCALE;
    const shedding::CScreen screen{c::WINDOW_WIDTH, c::WINDOW_HEIGHT, g};
    // List order decides the place: entry 0 gets the local player's seat, and an entry past the
    // table's seat count would get the default place at (0, 0).
    for (size_t i = 0; i < seats.size(); ++i) {
        CPlayerShed* seat = seats[i];
        seat->CreatePlayer(kSeatScale * g, table == shedding::Table::Sam);
        const shedding::CSeatPlace place = shedding::SeatPlace(table, screen, static_cast<int>(i));
        seat->Move(place.at.x, place.at.y);
        if (place.style >= 0) {
            seat->SetStyle(place.style);
        }
        // The shift is added to the badge's current x, so it comes after the seat has been created
        // and placed.
        CImage& badge = seat->GetCardBadge();
        badge.Move(badge.GetX() + place.badgeShift, badge.GetY());
        stage.AddChild(seat);
        view.seats.push_back(seat);
        view.table.seats.push_back(seat);
    }
}

void BuildCards(CFrame& stage, const std::vector<CCardTLMN*>& cards, CShedView& view) {
    // Entry i gets code 9 + i, so a full deck of 52 ends at 60.
    int code = 9;
    for (CCardTLMN* card : cards) {
        card->Load(code, c::GUI_SCALE);
        card->SetAnchorPointCenter();
        card->SetCardNumber(code);
        card->Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
        card->SetVisible(false);
        stage.AddChild(card);
        card->HandleEventCallback(&stage);
        view.cards.push_back(card);
        ++code;
    }
    view.stage = &stage;
}

void BuildNotice(CFrame& stage, const CShedTexts& texts, CShedView& view) {
    tablestage::BuildNotice(stage, *texts.noticeBox, *texts.notice, view.table);
}

void ResetView(const CShedView& view) {
    for (CPlayerShed* seat : view.seats) {
        seat->Leave();
    }
    CShedBoard board;
    board.Attach(&view, shedding::Table::Sam);
    board.HideAllCards(true);
    for (CText* text : {view.title, view.waiting}) {
        if (text != nullptr && text->IsCreated()) {
            text->SetText(std::string());
        }
    }
    // BuildCommon sets neither declare nor decline; a button that is null or not yet created is
    // skipped.
    for (CButton* button : {view.ready, view.pass, view.deselect, view.play, view.declare, view.decline}) {
        if (button != nullptr && button->IsCreated()) {
            button->SetVisible(false);
        }
    }
    if (view.table.noticeHolder != nullptr && view.table.noticeHolder->IsCreated()) {
        view.table.noticeHolder->SetVisible(false);
    }
}

}  // namespace shedstage
