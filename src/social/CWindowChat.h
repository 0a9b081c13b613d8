#pragma once
// The world chat window: one tab per chat room the server lists, the current room's last 50 lines,
// a text box and a send button. A permanent window of the screen manager: built once by Create,
// captioned by InitLang, then only shown and hidden; showing it joins the chat, and closing it (the
// close button or a press beside it) leaves the chat. The 50 line texts are reused in turn.

#include <deque>
#include <memory>
#include <string>

#include "social/CGameChatController.h"
#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowChat : public CWindow {
public:
    static constexpr int LINES = 50;

    CGameChatController controller;

    void Create();
    void InitLang();
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    // Adds a line to the page of `tab` (the current one).
    void ShowChat(int tab, const std::string& name, const std::string& message);
    // Gives the room at `index` a tab, named `title`, when the bar has none for it yet.
    void EnsureTab(int index, const std::string& title);
    // Activates the current tab again, which shows its history.
    void ReactivateTab();
    int GetCurrentTab() const { return tabs_->GetActive(); }

    CTab& GetTabs() { return *tabs_; }
    CEditbox& GetMessageBox() { return box_; }
    CButton& GetSendButton() { return send_; }
    // The lines on the page, oldest first, as "name: message".
    int GetLineCount() const { return static_cast<int>(page_.size()); }
    std::string GetLine(int i) const;

private:
    void Layout();
    void Close();

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    CEditbox box_;
    CButton send_;
    CScrollView list_;
    CText texts_[LINES];
    std::deque<ChatData> page_;
};
