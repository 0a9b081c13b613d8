/*
 * Builds a box with a heading and a column of buttons, then shows it on demand. Load comes first,
 * since AddItem takes its spacing and centre line from the scale, size class and box set there.
 * Show places the menu and makes it visible; a click on an item or a release outside the box hides
 * it again, and the items stay for the next Show.
 */
#include "ui/CMenu.h"

#include <algorithm>

#include "ui/EaseCurve.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

namespace {

constexpr const char* kBoxImage = asset::IMG_BOX_MENU;
constexpr const char* kItemImage = asset::BTN_GREEN_SMALL;
constexpr const char* kItemOffImage = asset::BTN_GRAY_SMALL;
constexpr int kTitleColor = 0x365766;

}  // namespace

void CMenu::Load(int count, bool big, float scale) {
    CFrameAnimate::Create();
    const float s = scale;
    const int w = static_cast<int>(s * (big ? 190 : 150));
    // One row's height is reserved for each item and 45 for the heading: three big items at scale
    // 1 give a box 190 by 195.
    const int h = static_cast<int>(s * (count * (big ? 50 : 45) + 45));
    box_.Create(w, h, kBoxImage, 70, 30, static_cast<float>(c::WINDOW_WIDTH) / 1920.0f);
    AddChild(&box_);
    title_.Create(static_cast<int>(s * 15), 0, 0, 0, 2, kTitleColor);
    title_.SetWidth(static_cast<int>(w - s * 10), true);
    title_.Move(w / 2, static_cast<int>(s * 25));
    AddChild(&title_);
    scale_ = scale;
    big_ = big;
    itemCount_ = 0;
    CNode::SetVisible(false);
    SetContentSize(w, h);
    SetAnchorPointScale(0.0f, 0.5f);
}

void CMenu::AddItem(int id, const std::string& text) {
    // Counted first, so the first item gets no step. At scale 1 in a small menu, the second item,
    // if 40 high, lands at y = 45 + 20 + 45 = 110.
    ++itemCount_;
    items_.emplace_back();
    CButton& item = items_.back();
    item.tag = id;
    item.Load(kItemImage, kItemOffImage, 17, scale_);
    const float step = scale_ * (big_ ? 50 : 45);
    item.Move(box_.GetWidth() / 2,
              static_cast<int>(scale_ * 45 + item.GetHeight() / 2 + (itemCount_ - 1) * step));
    item.SetText(text);
    AddChild(&item);
}

void CMenu::Show(int x, int y, const std::string& title) {
    const float margin = 20 * scale_;
    const int w = box_.GetWidth();
    const int h = box_.GetHeight();
    x = std::max(x, static_cast<int>(margin));
    x = std::min(x, static_cast<int>(c::WINDOW_WIDTH - w - margin));
    // y is the middle of the box, hence the h / 2 in both limits: at scale 1 a box 180 high keeps
    // y between 110 and WINDOW_HEIGHT - 110. The upper limit is applied last and wins if the box
    // is too large for both.
    y = std::max(y, static_cast<int>(margin + h / 2));
    y = std::min(y, static_cast<int>(c::WINDOW_HEIGHT - h - margin + h / 2));
    Move(x, y);
    CNode::SetVisible(true);
    AddActionScale(0.6f, 1.0f, 0.0f, 0.25f)->SetEase(ease::BACK_OUT);
    title_.SetText(title);
}

// With duplicate ids the first item added is found. The pointer stays valid while further items
// are added.
CButton* CMenu::FindItem(int id) {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [id](const CButton& item) { return item.tag == id; });
    return found != items_.end() ? &*found : nullptr;
}

void CMenu::RenameItem(int id, const std::string& text) {
    if (CButton* item = FindItem(id)) {
        item->SetText(text);
    }
}

void CMenu::SetItemEnable(int id, bool enable) {
    if (CButton* item = FindItem(id)) {
        item->SetEnable(enable);
    }
}

bool CMenu::OnTouchBegin(int id, float x, float y, bool repeat) {
    CFrame::OnTouchBegin(id, x, y, repeat);
    return true;
}

void CMenu::OnTouchEnd(int id, float x, float y, bool repeat) {
    CFrame::OnTouchEnd(id, x, y, repeat);
    if (!box_.IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        CNode::SetVisible(false);
    }
}

void CMenu::OnClickButton(CButton* button) {
    // Hidden before the report, so a handler that calls Show again leaves the menu open.
    CNode::SetVisible(false);
    if (IEventHandle* listener = Listener()) {
        listener->OnMenu(this, button->tag);
    }
}
