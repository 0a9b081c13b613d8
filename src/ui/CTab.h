#pragma once
// A tab bar of up to MAX_TABS tabs. Each tab has a button and a page, a scroll view or a plain frame;
// the tabs sit in a row on top (or a column on the left), optionally in a scroll view of their own,
// with optional arrows that step through them. A change of tab reports OnActiveTab(index).

#include <string>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CScrollView.h"

struct CTabItem {
    void* userData = nullptr;
    CFrame page;
    CButton button;
    CScrollView scroll;
};

class CTab : public CFrame {
public:
    static constexpr int MAX_TABS = 20;

    CTab() { Reset(); }
    ~CTab() override = default;
    // The tab buttons report to the bar itself, so a bar is never copied.
    CTab(const CTab&) = delete;
    CTab& operator=(const CTab&) = delete;

    void Create(int w, int h, int textSize, bool scrollingBar, bool vertical, bool arrows,
                const std::string& panelImage, const std::string& normalImage, const std::string& activeImage,
                int firstOffset, float scale, bool unused = false);
    // Adds the next tab and returns its page (the plain frame or the scroll view). Past MAX_TABS
    // nothing is added and the returned page is one that is never shown, so a caller filling it does
    // no harm. The page is a frame: widgets added through it take touches.
    CFrame* AddTab(const std::string& title, bool hasScrollPage, bool pageHorizontal, void* userData = nullptr,
                  bool badge = false, bool shadow = false);
    void ActiveTab(int index, bool report);
    void OnClickButton(CButton* button) override;
    // Tab `index`, or null outside the tabs added.
    CTabItem* GetTab(int index);
    // No tab active, none counted; created pages and buttons hidden (later tabs reuse them).
    void Reset();
    void RenameTab(int index, const std::string& title);
    void SetNotification(int index, int count);
    // Stretches every tab button to `w` pixels wide.
    void SetButtonWidth(int w);
    void SetButtonScale(float sx, float sy);
    // The first tab whose page frame is visible, else 0.
    int GetActiveTabIndex() const;

    int GetCount() const { return count_; }
    int GetActive() const { return active_; }
    int GetPrevious() const { return previous_; }
    CBox& GetPanel() { return panel_; }
    CButton& GetLeftArrow() { return leftArrow_; }
    CButton& GetRightArrow() { return rightArrow_; }

private:
    void PlaceButton(CTabItem& item, bool shadow);
    CFrame* PreparePage(CTabItem& item, bool hasScrollPage, bool pageHorizontal);
    // Pictures hung on a tab's active face: the shadows of a horizontal bar, the arrow of a vertical one.
    void AttachShadow(CImage& face, const std::string& file, float x, bool leftOfFace, float widthTo = 0);
    void AttachArrow(CImage& face);

    bool vertical_ = false;
    bool scrollingBar_ = false;
    float scale_ = 1.0f;
    int count_ = 0;
    int active_ = -1;
    int textSize_ = 0;
    int firstOffset_ = 0;
    int previous_ = -1;
    CBox panel_;
    CButton leftArrow_;
    CButton rightArrow_;
    CTabItem tabs_[MAX_TABS];
    CScrollView barScroll_;
    std::string normalImage_;
    std::string activeImage_;
    // The page handed out for tabs beyond MAX_TABS: never created, so nothing added to it shows.
    CFrame overflowPage_;
};
