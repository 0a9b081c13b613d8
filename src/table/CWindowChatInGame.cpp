/*
 * Lays out a chat window and turns taps on its buttons into calls on Gui.chatInGameManager. Create
 * must run first, because the emoji grid and the phrase list are both placed in scroll views of
 * the tabs it makes. LoadQuickChatList can then run again whenever the phrases change. Taps arrive
 * in OnClickButton, which finds the button by address and uses its index to pick the emoji name or
 * phrase. Hide and SetVisible(false) both close the keyboard before the base class acts.
 */
#include "table/CWindowChatInGame.h"

#include <utility>

#include "platform/engine/EditBox.h"
#include "screens/CGui.h"
#include "table/CChatInGameManager.h"
#include "table/TableAssets.h"
#include "ui/CBox.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

// Drops the fraction instead of rounding, so 67.5 becomes 67.
int Px(float v) {
    return static_cast<int>(v);
}

}  // namespace

void CWindowChatInGame::Create() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    CWindow::Create(w, Px(600 * g), nullptr, g, false, false, false, false, false, false);
    CWindow::Move(w / 2, c::WINDOW_HEIGHT);

    tabs_.Create(w, Px(600 * g), 30, false, false, false, asset::CHAT_BOX_WINDOW, asset::CHAT_TAB_EMOJI_OFF,
                 asset::CHAT_TAB_EMOJI_ON, Px(90 * g), g);
    tabs_.AddTab("", true, false);
    tabs_.AddTab("", true, false);
    tabs_.CNode::Move(0, Px(5 * g));
    AddChild(&tabs_);
    for (int i = 0; i < 2; ++i) {
        CTabItem* tab = tabs_.GetTab(i);
        tab->button.SetScale(0.9f * g);
        if (i == 0) {
            tab->button.CNode::Move(tab->button.GetX(), tab->button.GetY() + Px(15 * g));
        } else {
            tab->button.ChangeDisableImage(asset::CHAT_TAB_TEXT_OFF);
            tab->button.ChangeActiveImage(asset::CHAT_TAB_TEXT_ON);
            tab->button.CNode::Move(tab->button.GetX() - Px(20 * g), tab->button.GetY());
        }
        tab->scroll.SetSize(tab->scroll.GetWidth(), tab->scroll.GetHeight() - Px(15 * g));
    }
    tabs_.ActiveTab(0, false);

    textBox_.Create(Px(1050 * g), Px(90 * g), asset::CHAT_BOX_WINDOW, Px(35 * g), CText::FONT_NORMAL);
    textBox_.SetLength(TEXT_LIMIT);
    // The send button below is placed by its centre at y 70, the text box by its top edge; taking
    // off half its height puts both on one line.
    textBox_.Move(Px(380 * g), Px(70 * g) - textBox_.GetHeight() / 2);
    AddChild(&textBox_);

    send_.Load(asset::CHAT_BTN_SEND, 35, g);
    send_.Move(w - Px(240 * g), Px(70 * g));
    AddChild(&send_);
    // Has to follow Load, which sets the callback to the button's parent and would undo an earlier
    // registration.
    send_.HandleEventCallback(this);
    CreateEmoji();
}

// Fills the first tab's scroll view. Button k - 1 and name k - 1 belong together, since
// OnClickButton uses one index for both; k = 1 gives "Emo_01" and the picture
// "gui/emoji/Emo_01.png".
void CWindowChatInGame::CreateEmoji() {
    const float g = c::GUI_SCALE;
    CScrollView& scroll = tabs_.GetTab(0)->scroll;
    emojiNames_.clear();
    int column = 0;
    int row = 0;
    for (int k = 1; k <= EMOJI_COUNT; ++k) {
        CButton& button = emoji_[k - 1];
        const std::string name = e::Format(asset::EMOJI_NAME_FORMAT, k);
        button.Load(e::Format(asset::EMOJI_FORMAT, name.c_str()), 30, 1.3f * g);
        button.HandleEventCallback(this);
        // A drag that starts on a button scrolls the list, so the press is dropped on the first
        // move instead of sending an emoji.
        button.cancelOnMove = true;
        const int bw = button.GetWidth();
        const int bh = button.GetHeight();
        const int x = bw / 2 + Px(25 * g) + column * (bw + Px(15 * g));
        const int y = bh / 2 + Px(25 * g) + row * (bh + Px(5 * g));
        button.Move(x, y);
        scroll.AddChild(&button);
        emojiNames_.push_back(name);
        // Checked after placing, so each row holds at least one button. With g = 1, buttons 100
        // wide and a view of 1000, x is 75 + 115 * column: column 6 (x 765) leaves 135, enough for
        // the 105 asked, while column 7 (x 880) leaves 20 and starts a new row.
        if (bw + Px(5 * g) > scroll.GetWidth() - x - bw) {
            column = 0;
            ++row;
        } else {
            ++column;
        }
    }
    scroll.InitSizeAndPosition();
}

void CWindowChatInGame::InitLang() {
    send_.SetText("Gửi đi");
    textBox_.SetPalaceHoder("Nhập nội dung...", Px(35 * c::GUI_SCALE), 0xffffff);
}

void CWindowChatInGame::LoadQuickChatList(std::vector<std::string> phrases) {
    const float g = c::GUI_SCALE;
    CScrollView& scroll = tabs_.GetTab(1)->scroll;
    // The scroll view holds plain pointers to these buttons, so each is taken out before clear()
    // frees it.
    for (const std::unique_ptr<CButton>& old : phrases_) {
        scroll.RemoveChild(old.get(), 0);
    }
    phrases_.clear();
    faces_.clear();
    phrases_.reserve(phrases.size());
    for (size_t i = 0; i < phrases.size(); ++i) {
        auto face = std::make_unique<CBox>();
        face->Create(Px(820 * g), Px(100 * g), asset::BOX_MENU, 70, 30, g);
        auto button = std::make_unique<CButton>();
        button->LoadFromBox(face.get(), 35, g);
        button->SetTextColor(0x000000);
        button->SetTextWidth(button->GetWidth() - Px(20 * g));
        button->SetText(phrases[i]);
        button->cancelOnMove = true;
        button->HandleEventCallback(this);
        const int bw = button->GetWidth();
        const int bh = button->GetHeight();
        // Even indexes go left, odd ones right. With g = 1 and a face of 820 by 100, phrase 5
        // lands in row 2 at x = 470 + 820 + 100 = 1390 and y = 70 + 2 * 130 = 330.
        const int row = static_cast<int>(i / 2);
        button->Move(i % 2 == 0 ? Px(470 * g) : Px(470 * g) + bw + Px(100 * g),
                     Px(70 * g) + row * (bh + Px(30 * g)));
        scroll.AddChild(button.get());
        // The face box lives as long as its button: the button keeps it as a child node.
        faces_.push_back(std::move(face));
        phrases_.push_back(std::move(button));
    }
    scroll.InitSizeAndPosition();
}

// The window is hidden, and its keyboard closed, before the manager is called. A button that
// matches none of the three groups does nothing beyond the base handling and the hiding.
void CWindowChatInGame::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    Hide();
    CChatInGameManager& manager = Gui.chatInGameManager;
    for (int k = 0; k < EMOJI_COUNT; ++k) {
        if (button == &emoji_[k]) {
            manager.DoIconClick(emojiNames_[static_cast<size_t>(k)]);
            return;
        }
    }
    for (size_t i = 0; i < phrases_.size(); ++i) {
        if (button == phrases_[i].get()) {
            // The phrase comes from the manager's list at the time of the tap, not from the label,
            // so the buttons must be in that list's order. If the list has become shorter, an
            // index past its end sends nothing.
            const std::vector<std::string>& list = manager.GetQuickChatList();
            if (i < list.size()) {
                manager.DoQuickChat(list[i]);
            }
            return;
        }
    }
    if (button == &send_) {
        manager.ChatSubmit_OnClick();
    }
}

// Can be called at any time: it does nothing without an edit box or when the box has no keyboard
// open.
void CWindowChatInGame::CloseKeyboard() {
    if (engine::EditBox* box = textBox_.GetEditBox()) {
        if (box->HasKeyboard()) {
            box->CloseKeyboard();
        }
    }
}

void CWindowChatInGame::Hide() {
    CloseKeyboard();
    CWindow::Hide();
}

void CWindowChatInGame::SetVisible(bool visible) {
    if (!visible) {
        CloseKeyboard();
    }
    CWindow::SetVisible(visible);
}
