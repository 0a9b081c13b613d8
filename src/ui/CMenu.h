#pragma once
// A pop-up list of buttons under a heading. A click on an item hides the menu and reports
// OnMenu(menu, item id) to its handler, or to its parent; a release beside the box hides it. While
// visible it takes every press that reaches it. Its position is the middle of its left edge.

#include <deque>
#include <string>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrameAnimate.h"
#include "ui/CText.h"

class CMenu : public CFrameAnimate {
public:
    CMenu() = default;
    ~CMenu() override = default;

    // A box sized for `count` items (big: 190 wide, 50 per item; else 150 and 45), at `scale`, hidden.
    void Load(int count, bool big, float scale);
    // Adds an item below the others; `id` is what a click on it reports.
    void AddItem(int id, const std::string& text);
    // Shows the menu at (x, y), kept 20 * scale away from every window edge, with a scale-in.
    void Show(int x, int y, const std::string& title);
    void RenameItem(int id, const std::string& text);
    void SetItemEnable(int id, bool enable);

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;
    void OnClickButton(CButton* button) override;

    int GetItemCount() const { return itemCount_; }
    CBox& GetBox() { return box_; }
    CText& GetTitle() { return title_; }
    // The item with `id`, or null.
    CButton* FindItem(int id);

private:
    int itemCount_ = 0;
    bool big_ = false;
    float scale_ = 1.0f;
    CBox box_;
    CText title_;
    // A deque keeps every item where it is while more are added: the touch list points at them.
    std::deque<CButton> items_;
};
