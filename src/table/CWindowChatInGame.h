#pragma once
// The in-table chat window, a permanent window of the screen manager opened by every table's chat
// button: two tabs (the thirty emoji and the table's quick phrases), a text box of at most 70
// characters and a send button. Any tap closes the window first, then sends what was picked through
// the screen manager's CChatInGameManager.
//
// The quick-phrase buttons are owned here and rebuilt for each list: the old ones leave the scroll
// view and are freed before the new ones are made. Closing the window closes the text box's keyboard,
// so nothing of the window keeps listening once it is hidden.

#include <memory>
#include <string>
#include <vector>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CTab.h"
#include "ui/CWindow.h"

class CWindowChatInGame : public CWindow {
public:
    static constexpr int EMOJI_COUNT = 30;
    static constexpr int TEXT_LIMIT = 70;

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Replaces the quick-phrase buttons by one per phrase, in two columns.
    void LoadQuickChatList(std::vector<std::string> phrases);
    void OnClickButton(CButton* button) override;
    void Hide() override;
    void SetVisible(bool visible) override;

    CEditbox& GetTextBox() { return textBox_; }
    CButton& GetSendButton() { return send_; }
    CButton& GetEmojiButton(int index) { return emoji_[index]; }
    const std::string& GetEmojiName(int index) const { return emojiNames_[static_cast<size_t>(index)]; }
    int GetQuickChatCount() const { return static_cast<int>(phrases_.size()); }
    CButton& GetQuickChatButton(int index) { return *phrases_[static_cast<size_t>(index)]; }
    CTab& GetTabs() { return tabs_; }

private:
    void CreateEmoji();
    void CloseKeyboard();

    CTab tabs_;
    std::vector<std::string> emojiNames_;
    CButton send_;
    CEditbox textBox_;
    CButton emoji_[EMOJI_COUNT];
    std::vector<std::unique_ptr<CButton>> phrases_;
    std::vector<std::unique_ptr<CBox>> faces_;  // the phrase buttons' boxes, one per button
};
