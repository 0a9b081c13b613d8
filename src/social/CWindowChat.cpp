#include "social/CWindowChat.h"

#include <algorithm>

#include "social/SocialAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr int kNameColour = 0xecd33e;  // (236, 211, 62)

}  // namespace

void CWindowChat::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    page_.clear();
    controller = CGameChatController();
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1150);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    hideOnTapOutside = false;
    tabs_->Create(w - c::Scaled(40), h - c::Scaled(250), c::Scaled(30), true, false, true,
                  asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE_2, asset::BTN_TAB_ACTIVE, 0, c::GUI_SCALE);
    tabs_->Move(c::Scaled(20), c::Scaled(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    list_.Create(w - c::Scaled(100), h - c::Scaled(420), false);
    list_.Move(c::Scaled(50), c::Scaled(270));
    AddChild(&list_);
    for (CText& text : texts_) {
        text.Create(c::Scaled(30), 1, 1, 0, 2, 0xffffff);
        text.SetWidth(list_.GetWidth() - c::Scaled(5), true);
        text.SetVisible(false);
        list_.AddChild(&text);
    }
    const int boxW = c::Scaled(750);
    const int boxH = c::Scaled(100);
    box_.Create(boxW, boxH, asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    box_.SetInputType(1);
    box_.Move(w - c::Scaled(750) - boxW / 2, h - c::Scaled(60) - boxH / 2);
    AddChild(&box_);
    send_.Load(asset::BTN_BLUE_SMALL, c::Scaled(20), c::GUI_SCALE);
    send_.Move(box_.GetX() + boxW / 2 + c::Scaled(550) - boxW / 2, h - c::Scaled(60));
    AddChild(&send_);
}

void CWindowChat::InitLang() {
    SetTitle("Tán gẫu");
    send_.SetText("Gửi đi");
    box_.SetPalaceHoder("Nhập tin nhắn", c::Scaled(35), 0xffffff);
}

void CWindowChat::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (visible) {
        controller.Start();
    }
}

void CWindowChat::EnsureTab(int index, const std::string& title) {
    if (index >= tabs_->GetCount()) {
        tabs_->AddTab(title, false, false);
    }
}

void CWindowChat::ReactivateTab() {
    tabs_->ActiveTab(std::max(0, tabs_->GetActive()), true);
}

void CWindowChat::OnActiveTab(int index) {
    page_.clear();
    for (const ChatData& line : controller.GetHistory(index)) {
        page_.push_back(line);
    }
    Layout();
}

void CWindowChat::ShowChat(int /*tab*/, const std::string& name, const std::string& message) {
    if (page_.size() >= static_cast<size_t>(LINES)) {
        page_.pop_front();
    }
    page_.push_back(ChatData{name, message});
    Layout();
}

void CWindowChat::Layout() {
    int y = 0;
    for (int i = 0; i < LINES; ++i) {
        CText& text = texts_[i];
        const bool used = static_cast<size_t>(i) < page_.size();
        text.SetVisible(used);
        if (!used) {
            continue;
        }
        const ChatData& line = page_[i];
        // Plain texts: the name and the message are the players' own.
        text.SetText(line.name + ": " + line.message);
        text.SetColor(0xffffff);
        const int nameLength = e::UTF8strlen(line.name) + 1;
        for (int ch = 0; ch < nameLength; ++ch) {
            text.SetLetterColor(ch, kNameColour);
        }
        list_.MoveChild(&text, 0, y);
        y += text.GetHeight() + c::Scaled(5);
    }
    list_.InitSizeAndPosition();
    list_.ScrollToEnd();
}

std::string CWindowChat::GetLine(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= page_.size()) {
        return std::string();
    }
    return page_[i].name + ": " + page_[i].message;
}

void CWindowChat::Close() {
    controller.DeActiveChat();
    SetVisible(false);
}

void CWindowChat::OnClickButton(CButton* button) {
    if (button == &GetCloseButton()) {
        Close();
        return;
    }
    if (button == &send_) {
        const std::string text = box_.GetText();
        if (!text.empty()) {
            controller.SendMessage(tabs_->GetActive(), text);
            box_.SetText(std::string());
        }
    }
}

bool CWindowChat::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (CFrame::OnTouchBegin(id, x, y, repeat)) {
        return true;
    }
    const int halfW = GetWidth() / 2;
    const int halfH = GetHeight() / 2;
    const CVec2 centre = ConvertToWorldPos(halfW, halfH);
    const bool inside =
        x >= centre.x - halfW && x <= centre.x + halfW && y >= centre.y - halfH && y <= centre.y + halfH;
    if (!inside && !repeat) {
        Close();
    }
    return true;
}
