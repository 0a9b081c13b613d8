#pragma once
// One row of the mail window: picture, title preview, sender or time, read state and a delete
// button. A tap on the delete button reports OnClickButton with it to the listener, a tap elsewhere
// on the row OnClickMail with the row; a move of the pressing finger cancels the tap.

#include <string>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CFrameSingleMail : public CFrame {
public:
    std::string content;
    std::string title;
    std::string sender;
    std::string time;
    int mailId = 0;

    void Create(int w, int h, const std::string& picture, bool showDelete);
    // Stores the title and shows its preview cut after `limit` characters.
    void SetTitle(const std::string& text, int limit);
    void SetSender(const std::string& text);
    void SetTime(const std::string& text);
    // The read-state mark: non-zero read, 0 unread.
    void SetStatus(int state);
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    CButton& GetDeleteButton() { return delete_; }
    CText& GetTitleText() { return titleText_; }
    CImage& GetStatusImage() { return status_; }

private:
    void FitTitle();
    bool pressed_ = false;
    int touchId_ = -1;
    bool cancelOnMove_ = false;
    bool acceptRepeat_ = false;
    CText titleText_;
    CText senderText_;
    CButton delete_;
    CBox timeBox_;  // stretched round the time, which sits on it
    CText timeText_;
    CImage picture_;
    CImage status_;
    CImage line_;
};
