#pragma once
// A scrolling list over the engine's scroll view. The toolkit keeps its own record of each item's
// position in the content (top-left coordinates), sizes the scrolled content from it, and forwards
// the real touches to the engine view by hand. A press inside the view is taken even when no item
// takes it, so nothing behind the list reacts; dragging out of the view ends the drag at its edge.
// Items are not owned: an item that dies, or is added to another frame, leaves the records.

#include <vector>

#include "platform/engine/ScrollView.h"
#include "ui/CFrame.h"

class CScrollView : public CFrame {
public:
    struct Item {
        int x = 0;
        int y = 0;
        bool magnified = false;
        bool tintable = false;
        CNode* node = nullptr;
    };

    // Seconds of the animated scrolls.
    static constexpr float SCROLL_SECONDS = 0.5f;

    CScrollView() = default;
    // The engine view may outlive this wrapper in the scene: its callback is unhooked first.
    ~CScrollView() override;
    // The engine view reports to this object, so a view is never copied.
    CScrollView(const CScrollView&) = delete;
    CScrollView& operator=(const CScrollView&) = delete;

    // A w by h view scrolling horizontally or vertically; magnify enlarges the item nearest the middle.
    void Create(int w, int h, bool horizontal, bool magnify = false, bool tint = false);
    void SetSize(int w, int h);
    // Places the view's top-left corner at (x, y).
    void Move(int x, int y);
    // Adds an item at its current position; (dx, dy) shifts every recorded item. An item added again
    // is recorded once, at its current position.
    void AddChild(CNode* item, bool tintable = false, int dx = 0, int dy = 0);
    void MoveChild(CNode* item, int x, int y);
    // Removes an item and closes the gap: items further right or down move back by gap + its size.
    void RemoveChild(CNode* item, int gap);
    void RemoveAllChild();
    void ExtendContentSize(int w, int h);
    // Sizes the content from the items and places them from its top.
    void InitSizeAndPosition();
    void ScrollToEnd();
    void ScrollToLeft();
    void JumpHorizontal(int x);
    void JumpVertical(int y);
    void EnableBounce(bool enable);
    void EnableDebugMode(bool enable);
    void SetCircurlarScroll(bool) {}

    bool IsContaintPoint(int x, int y) const;
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    int GetContentWidth() const { return contentWidth_; }
    int GetContentHeight() const { return contentHeight_; }
    const std::vector<Item>& GetItems() const { return items_; }
    engine::ScrollView* GetScrollView() const;
    // The engine view's container-moved event (enlarges the middle item when magnifying).
    void ScrollViewEvenCallBack(engine::ScrollView::EventType type);

protected:
    void Unlist(CNode* node) override;
    bool Lists(const CNode* node) const override;

private:
    Item* FindItem(const CNode* node);
    // Forgets every record, unlinking the items this view no longer lists.
    void DropItems();
    void Magnify();

    int contentWidth_ = 0;
    int contentHeight_ = 0;
    int extraWidth_ = 0;
    int extraHeight_ = 0;
    bool pressed_ = false;
    bool takePresses_ = true;
    bool magnify_ = false;
    bool tint_ = false;
    bool horizontal_ = false;
    std::vector<Item> items_;
};
