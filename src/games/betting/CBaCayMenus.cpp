/*
 * Builds and runs two pop-up panels: a three-column list of bets per opponent and a small side-bet
 * request. Load creates the widgets once and leaves the panel hidden; the data setters only change
 * texts and stored values, and Show places the panel inside the window and starts its growth.
 * While visible, a panel claims every press it is offered, and a release outside its background
 * hides it.
 */
#include "games/betting/CBaCayMenus.h"

#include <algorithm>

#include "games/betting/BettingAssets.h"
#include "ui/EaseCurve.h"
#include "ui/UiAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace betting {

PanelPoint KeepInside(int x, int y, int w, int h, int windowW, int windowH) {
    PanelPoint p;
    // x is the left edge and y the vertical centre. A 400 by 200 panel asked for at (1100, 50) in
    // a 1280 by 720 window lands at (880, 100). The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires; a panel larger than the window then sits at
    // the left and top edges.
    p.x = std::clamp(x, 0, std::max(0, windowW - w));
    p.y = std::clamp(y, h / 2, std::max(h / 2, windowH - h / 2));
    return p;
}

}  // namespace betting

namespace {

constexpr int kGrowEase = 26;

bool Outside(CBox& box, float x, float y) {
    return !box.IsContaintPoint(static_cast<int>(x), static_cast<int>(y));
}

void Grow(CFrameAnimate& frame, int x, int y, int w, int h, bool centred) {
    // A centred panel is turned into a left edge for the check and back afterwards: 400 wide at x
    // 100 starts at -100, is moved to 0 and ends centred on 200.
    betting::PanelPoint p = betting::KeepInside(centred ? x - w / 2 : x, y, w, h, c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    if (centred) {
        p.x += w / 2;
    }
    frame.Move(p.x, p.y);
    frame.SetVisible(true);
    // Earlier actions are dropped first, so showing the panel again while it is growing does not
    // leave two scalings running.
    frame.RemoveAllAction();
    frame.AddActionScale(0.6f, 1.0f, 0.0f, 0.25f)->SetEase(kGrowEase);
}

}  // namespace

// ---- the bet-information panel

void CBaCayBetMenu::Load(int rows, float scale) {
    const float g = c::GUI_SCALE;
    // The row count affects only the height: one row at scale 1 gives 120 + 70 = 190. The text
    // lines below are created for all ROWS, so AddItem may write to any row within that bound.
    rows_ = std::clamp(rows, 1, ROWS);
    Create();
    const int w = static_cast<int>(800 * scale);
    const int h = static_cast<int>(120 * scale + 70 * scale * rows_);
    background_.Create(w, h, asset::IMG_WINDOW, 120, 50, static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    AddChild(&background_);
    const char* titles[3] = {"Đối thủ", "Biên", "Ké"};
    const int xs[3] = {static_cast<int>(40 * scale), static_cast<int>(400 * scale), static_cast<int>(600 * scale)};
    for (int i = 0; i < 3; ++i) {
        headers_[i].Create(static_cast<int>(30 * scale), 0, 0, 0, 2, 0xFFFFFF);
        headers_[i].SetText(std::string(titles[i]));
        // The text is set before its width is read. Adding half of that width turns the column's
        // left edge into the label's centre, and the rows below reuse the same centre.
        headers_[i].Move(xs[i] + headers_[i].GetWidth() / 2, static_cast<int>(45 * scale));
        background_.AddChild(&headers_[i]);
    }
    for (int r = 0; r < ROWS; ++r) {
        const int y = static_cast<int>(120 * scale + r * 70 * scale);
        CText* row[3] = {&names_[r], &bien_[r], &ke_[r]};
        for (int i = 0; i < 3; ++i) {
            row[i]->Create(static_cast<int>(30 * scale), 0, 0, 0, 2, 0xFFFFFF);
            row[i]->Move(xs[i] + headers_[i].GetWidth() / 2, y);
            background_.AddChild(row[i]);
        }
    }
    SetContentSize(w, h);
    // This anchor matches KeepInside, where x is the left edge and y the middle; Show therefore
    // passes false for centred.
    SetAnchorPointScale(0.0f, 0.5f);
    background_.Move(0, 0);
    static_cast<void>(g);
    SetVisible(false);
}

void CBaCayBetMenu::Show(int x, int y) {
    Grow(*this, x, y, background_.GetWidth(), background_.GetHeight(), false);
}

void CBaCayBetMenu::AddItem(int row, const std::string& name, double bien, double ke) {
    if (row < 0 || row >= ROWS) {
        return;
    }
    names_[row].SetText(name);
    bien_[row].SetText("$ " + e::GetFrendlyNumber(bien));
    ke_[row].SetText("$ " + e::GetFrendlyNumber(ke));
}

void CBaCayBetMenu::SetBien(const std::string& name, double amount) {
    for (int r = 0; r < ROWS; ++r) {
        // Rows are found by the name they display. An empty name is refused because it would match
        // a cleared row; with duplicate names only the first row changes, and an unknown name
        // changes nothing.
        if (!name.empty() && names_[r].GetText() == name) {
            bien_[r].SetText(e::GetFrendlyNumber(amount) + " Lumo");
            return;
        }
    }
}

void CBaCayBetMenu::SetKe(const std::string& name, double amount) {
    for (int r = 0; r < ROWS; ++r) {
        if (!name.empty() && names_[r].GetText() == name) {
            ke_[r].SetText(e::GetFrendlyNumber(amount) + " Lumo");
            return;
        }
    }
}

void CBaCayBetMenu::ClearItem() {
    for (int r = 0; r < ROWS; ++r) {
        for (CText* text : {&names_[r], &bien_[r], &ke_[r]}) {
            // The check lets the list be cleared before Load has created its texts.
            if (text->IsCreated()) {
                text->SetText(std::string());
            }
        }
    }
}

bool CBaCayBetMenu::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (!GetVisible()) {
        return false;
    }
    CFrameAnimate::OnTouchBegin(id, x, y, repeat);
    // The base class's answer is ignored, so a press beside the open panel is claimed too.
    return true;
}

void CBaCayBetMenu::OnTouchEnd(int id, float x, float y, bool repeat) {
    CFrameAnimate::OnTouchEnd(id, x, y, repeat);
    // The base class runs first, so the children get the release before the panel hides. Only the
    // release point counts, not where the press began.
    if (GetVisible() && Outside(background_, x, y)) {
        SetVisible(false);
    }
}

// ---- the side-bet request

void CCuocBienMenu::Load(float scale) {
    const float g = c::GUI_SCALE;
    Create();
    const int w = static_cast<int>(400 * g);
    const int h = static_cast<int>(200 * g);
    background_.Create(w, h, asset::IMG_WINDOW, 120, 50, static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    AddChild(&background_);
    name_.Create(static_cast<int>(30 * g), 0, 0, 0, 2, 0xFFFFFF);
    name_.SetText(std::string("game_user_name_1"));
    name_.Move(static_cast<int>(40 * scale) + name_.GetWidth() / 2, static_cast<int>(45 * g));
    background_.AddChild(&name_);
    amount_.Create(static_cast<int>(30 * g), 0, 0, 0, 2, 0xFFFFFF);
    amount_.SetText(std::string("200K"));
    amount_.Move(static_cast<int>(100 * scale), static_cast<int>(130 * g));
    background_.AddChild(&amount_);
    ok_.Load(asset::BTN_SIDE_OK, 30, g);
    ok_.Move(static_cast<int>(250 * g), amount_.GetY());
    background_.AddChild(&ok_);
    cancel_.Load(asset::BTN_SIDE_CANCEL, 30, g);
    cancel_.Move(static_cast<int>(320 * g), amount_.GetY());
    background_.AddChild(&cancel_);
    SetContentSize(w, h);
    // The anchor is the centre here, unlike the bet list, so Show passes true for centred.
    SetAnchorPointCenter();
    SetVisible(false);
}

void CCuocBienMenu::Show(int x, int y) {
    Grow(*this, x, y, background_.GetWidth(), background_.GetHeight(), true);
}

void CCuocBienMenu::SetData(const std::string& name, int requester, int rate, double amount) {
    // The requester and rate are only stored; the panel displays just the name and the amount.
    requester_ = requester;
    rate_ = rate;
    name_.SetText(name);
    amount_.SetText(e::GetFrendlyNumber(amount));
}

bool CCuocBienMenu::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (!GetVisible()) {
        return false;
    }
    CFrameAnimate::OnTouchBegin(id, x, y, repeat);
    return true;
}

void CCuocBienMenu::OnTouchEnd(int id, float x, float y, bool repeat) {
    CFrameAnimate::OnTouchEnd(id, x, y, repeat);
    if (GetVisible() && Outside(background_, x, y)) {
        SetVisible(false);
    }
}
