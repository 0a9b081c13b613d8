/*
 * Builds and resets the parts shared by the betting tables. BuildCommon creates the widgets and
 * records a pointer to each part in `view`, the list through which the managers reach them.
 * BuildNotice is a separate step because the notice must be added after everything else to lie on
 * top. The pot panel is optional, so the amount setters and the reset check whether it was created
 * before touching it.
 */
#include "games/betting/CBettingStage.h"

#include "games/betting/BettingAssets.h"
#include "screens/ScreenAssets.h"
#include "table/CTableStage.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr float kSeatScale = 0.7f;

// Design units to window pixels, cut toward zero: at a scale of 1.5, 15 units give 22.
int Px(double v) {
    return static_cast<int>(v * c::GUI_SCALE);
}

}  // namespace

void CBettingStage::BuildCommon(betting::Table table, const std::vector<CBettingSeat*>& seats,
                                bool withPotPanel, int titleY) {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    // Starts from an empty view, so building again does not append the seats a second time or keep
    // pointers to parts this table lacks.
    view = CBettingView();
    view.stage = this;
    tablestage::BuildTopBar(*this, CTableTopBar{&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift},
                            view.table);
    tablestage::BuildTitleTexts(*this, textTitle, textWaiting, titleY);
    if (withPotPanel) {
        potPanel.Create(Px(400), Px(220), asset::IMG_BOX_CONTENT, 120, 40, static_cast<float>(w / c::DESIGN_WIDTH));
        potPanel.Move(w / 2 - potPanel.GetWidth() / 2, h / 2 - Px(50) - potPanel.GetHeight() / 2);
        potPanel.SetVisible(false);
        AddChild(&potPanel);
        int y = Px(60);
        for (CText* label : {&textPotLabel, &textFollowLabel}) {
            label->Create(Px(40), 0, 0, 0, 2, 0xFFFFFF);
            label->SetText(std::string(label == &textPotLabel ? TEXT_TOTAL : TEXT_FOLLOW));
            // A text's position is its centre, so half its width is added to line both labels up
            // at 15 units from the panel's left edge.
            label->Move(Px(15) + label->GetWidth() / 2, y);
            potPanel.AddChild(label);
            y += Px(100);
        }
        for (CText* value : {&textPotValue, &textFollowValue}) {
            value->Create(Px(40), 0, 0, 0, 2, 0xFFFFFF);
            potPanel.AddChild(value);
        }
        for (CImage* icon : {&potIcon, &followIcon}) {
            icon->Load(asset::IMG_BET_MONEY);
            icon->SetAnchorPointCenter();
            icon->CNode::SetScale(g * 0.5f);
            potPanel.AddChild(icon);
        }
        // Comes after the labels, values and icons exist: PlaceAmount reads their widths and
        // positions.
        SetTotalBet(0);
        SetFollowBet(0);
        view.potPanel = &potPanel;
        view.potValue = &textPotValue;
        view.followValue = &textFollowValue;
    }
    BuildButton(btnReady, asset::BTN_BET_GREEN, 35, w - Px(200), 0, "Sẵn Sàng");
    // The height is known only once the button is built, hence the second placement.
    btnReady.Move(w - Px(200), h - btnReady.GetHeight() / 2 - Px(40));
    view.ready = &btnReady;
    view.table.readyButton = &btnReady;
    tablestage::BuildEffectText(*this, textEffect);
    view.title = &textTitle;
    view.waiting = &textWaiting;
    view.effect = &textEffect;
    view.table.waitingText = &textWaiting;
    view.table.effectText = &textEffect;
    for (size_t i = 0; i < seats.size(); ++i) {
        CBettingSeat* seat = seats[i];
        const betting::SeatPlace place = betting::SeatPlaceOf(table, static_cast<int>(i), w, h, g);
        seat->CreatePlayer(kSeatScale * g);
        seat->Move(place.x, place.y);
        seat->SetStyle(place.style);
        CImage& badge = seat->GetCardBadge();
        // The shift is added to the badge's present position, so it has to follow SetStyle and be
        // applied once per build.
        badge.Move(badge.GetX() + place.badgeShift, badge.GetY());
        AddChild(seat);
        view.seats.push_back(seat);
        // Both lists get the seats in the same order, so an index means the same seat in either.
        view.table.seats.push_back(seat);
    }
}

void CBettingStage::BuildNotice() {
    tablestage::BuildNotice(*this, boxNotice, textNotice, view.table);
}

void CBettingStage::BuildButton(CButton& button, const char* picture, int textSize, int x, int y,
                                const char* caption) {
    tablestage::BuildGameButton(*this, button, picture, textSize, x, y, caption);
}

void CBettingStage::PlaceAmount(CText& label, CText& value, CImage& icon, int gap) {
    const int panelWidth = potPanel.GetWidth();
    // Centres the value between the label's right edge and the panel's right edge, 10 units to the
    // left. At scale 1, a 400 wide panel and a label ending at 115 give 257 - 10 = 247.
    const int x = (panelWidth + label.GetX() + label.GetWidth() / 2) / 2 - Px(10);
    value.Move(x, label.GetY());
    // Uses the value's width, so the text must be set before this call.
    icon.Move(x + value.GetWidth() / 2 + gap + icon.GetWidth() / 2, label.GetY() + Px(3));
}

void CBettingStage::SetTotalBet(double amount) {
    if (!potPanel.IsCreated()) {
        return;
    }
    textPotValue.SetText(e::GetFrendlyNumber(amount));
    PlaceAmount(textPotLabel, textPotValue, potIcon, Px(20));
}

void CBettingStage::SetFollowBet(double amount) {
    if (!potPanel.IsCreated()) {
        return;
    }
    textFollowValue.SetText(e::GetFrendlyNumber(amount));
    PlaceAmount(textFollowLabel, textFollowValue, followIcon, Px(30));
}

void CBettingStage::ShowPotPanel(bool shown) {
    if (potPanel.IsCreated()) {
        potPanel.SetVisible(shown);
    }
}

void CBettingStage::ResetCommon() {
    // Before the first build the list is empty and nothing happens here.
    for (CBettingSeat* seat : view.seats) {
        seat->Leave();
    }
    for (CText* text : {&textTitle, &textWaiting}) {
        if (text->IsCreated()) {
            text->SetText(std::string());
        }
    }
    if (btnReady.IsCreated()) {
        btnReady.SetVisible(false);
    }
    ShowPotPanel(false);
    if (boxNotice.IsCreated()) {
        boxNotice.SetVisible(false);
    }
}
