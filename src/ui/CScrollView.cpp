/*
 * Keeps a list of items with their content positions and lays the nodes out from it. Adding,
 * moving or removing an item edits the records, then InitSizeAndPosition recomputes the content
 * size and places every node, so the records and not the node positions are what to change.
 * Touches go to the child items first and then to the engine view, which reports its scrolling
 * back through onEvent to Magnify. Create must come first, because AddChild and the scrolling
 * calls do nothing without an engine view.
 */
#include "ui/CScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/IntervalActions.h"
#include "ui/CButton.h"
#include "util/Layout.h"

engine::ScrollView* CScrollView::GetScrollView() const {
    return dynamic_cast<engine::ScrollView*>(GetEngineNode());
}

CScrollView::~CScrollView() {
    if (engine::ScrollView* view = GetScrollView()) {
        view->onEvent = nullptr;
    }
    DropItems();
}

void CScrollView::DropItems() {
    std::vector<Item> dropped;
    // The records are emptied before the first Release, because Lists looks in items_ and would
    // still claim the nodes.
    dropped.swap(items_);
    for (const Item& item : dropped) {
        Release(item.node);
    }
}

// The record must go along with the base class's entry, or the next layout would use a pointer to
// a dead node.
void CScrollView::Unlist(CNode* node) {
    items_.erase(
        std::remove_if(items_.begin(), items_.end(), [node](const Item& item) { return item.node == node; }),
        items_.end());
    CFrame::Unlist(node);
}

bool CScrollView::Lists(const CNode* node) const {
    return CFrame::Lists(node) ||
           std::any_of(items_.begin(), items_.end(), [node](const Item& item) { return item.node == node; });
}

// May be called again: the old engine view is unhooked and the items and extents are dropped
// before the new view is set.
void CScrollView::Create(int w, int h, bool horizontal, bool magnify, bool tint) {
    if (engine::ScrollView* previous = GetScrollView()) {
        previous->onEvent = nullptr;
    }
    DropItems();
    contentWidth_ = contentHeight_ = extraWidth_ = extraHeight_ = 0;
    magnify_ = magnify;
    tint_ = tint;
    horizontal_ = horizontal;
    engine::RefPtr<engine::ScrollView> view = engine::ScrollView::Create();
    view->SetDirection(horizontal ? engine::ScrollView::Direction::Horizontal
                                  : engine::ScrollView::Direction::Vertical);
    // The touch handlers below pass each touch on by hand; if the engine view also listened, it
    // would get them twice.
    view->SetTouchEnabled(false);
    view->SetBounceEnabled(true);
    view->SetSwallowTouches(false);
    view->SetScrollBarEnabled(false);
    view->onEvent = [this](engine::ScrollView&, engine::ScrollView::EventType type) {
        ScrollViewEvenCallBack(type);
    };
    // The order matters: SetSize reaches the engine view through the node set here, and Move uses
    // the height SetSize stored.
    SetEngineNode(view);
    SetSize(w, h);
    Move(0, 0);
}

void CScrollView::SetSize(int w, int h) {
    CNode::SetSize(w, h);
    if (engine::ScrollView* view = GetScrollView()) {
        view->SetContentSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    }
}

// The node is placed by its bottom edge while y counts downwards, so the height is added: Move(10,
// 20) on a view 300 high places the node at (10, 320).
void CScrollView::Move(int x, int y) {
    CNode::Move(x, y + height_);
}

// The pointer leads into items_ and is valid only until the vector changes. Null means the node
// has no record.
CScrollView::Item* CScrollView::FindItem(const CNode* node) {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [node](const Item& item) { return item.node == node; });
    return found != items_.end() ? &*found : nullptr;
}

void CScrollView::AddChild(CNode* item, bool tintable, int dx, int dy) {
    if (item == nullptr || !item->IsCreated() || !IsCreated()) {
        return;
    }
    CFrame::AddChild(item);  // leaves the frame that listed it, this view's records included
    Link(item);
    Item record;
    // Read before the layout below, which moves the node away from its content position.
    record.x = item->GetX();
    record.y = item->GetY();
    record.node = item;
    items_.push_back(record);
    // The new record is included, and the latest call's tintable flag applies to the whole list.
    for (Item& each : items_) {
        each.x += dx;
        each.y += dy;
        each.tintable = tintable;
    }
    InitSizeAndPosition();
}

void CScrollView::MoveChild(CNode* item, int x, int y) {
    if (Item* record = FindItem(item)) {
        record->x = x;
        record->y = y;
        InitSizeAndPosition();
    }
}

void CScrollView::RemoveChild(CNode* item, int gap) {
    if (item == nullptr) {
        return;
    }
    const int w = item->GetWidth();
    const int h = item->GetHeight();
    CFrame::RemoveChild(item);
    Item* record = FindItem(item);
    if (record == nullptr) {
        return;
    }
    // Copied because erasing invalidates the pointer, while the loop still needs the old position.
    const Item removed = *record;
    items_.erase(items_.begin() + (record - items_.data()));
    Release(item);
    // With heights of 40 and a gap of 10, items at y 0, 50 and 100 become 0 and 50 when the middle
    // one goes. The comparison is strict, so items in the same column keep their x.
    for (Item& each : items_) {
        if (each.x > removed.x) {
            each.x -= gap + w;
        }
        if (each.y > removed.y) {
            each.y -= gap + h;
        }
    }
    InitSizeAndPosition();
}

void CScrollView::RemoveAllChild() {
    CFrame::RemoveAllChild();
    DropItems();
    // With no items left, the content size is just the extra size.
    InitSizeAndPosition();
}

// The values replace the earlier extra size and are added at each layout until Create clears them.
void CScrollView::ExtendContentSize(int w, int h) {
    extraWidth_ = w;
    extraHeight_ = h;
    InitSizeAndPosition();
}

void CScrollView::InitSizeAndPosition() {
    contentWidth_ = 0;
    contentHeight_ = 0;
    for (const Item& item : items_) {
        // A button's position is its centre, so only half of it lies beyond.
        const float f = dynamic_cast<CButton*>(item.node) != nullptr ? 0.5f : 1.0f;
        // An item at x 100 and 40 wide reaches to 140, a button there only to 120.
        contentWidth_ = std::max(contentWidth_, static_cast<int>(item.x + f * item.node->GetWidth()));
        contentHeight_ = std::max(contentHeight_, static_cast<int>(item.y + f * item.node->GetHeight()));
    }
    contentWidth_ += extraWidth_;
    contentHeight_ += extraHeight_;
    if (engine::ScrollView* view = GetScrollView()) {
        view->SetInnerContainerSize(
            engine::Size(static_cast<float>(contentWidth_), static_cast<float>(contentHeight_)));
    }
    // Positions count from the bottom of the content, where up is negative: in content 500 high an
    // item at y 0 goes to -500, the top edge. Content shorter than the view uses the view's
    // height, so the items still start at the top.
    const int top = std::max(contentHeight_, height_);
    for (const Item& item : items_) {
        item.node->Move(item.x, item.y - top);
    }
}

void CScrollView::ScrollToEnd() {
    if (engine::ScrollView* view = GetScrollView()) {
        if (horizontal_) {
            view->ScrollToRight(SCROLL_SECONDS, true);
        } else {
            view->ScrollToBottom(SCROLL_SECONDS, true);
        }
    }
}

void CScrollView::ScrollToLeft() {
    if (engine::ScrollView* view = GetScrollView()) {
        view->ScrollToLeft(SCROLL_SECONDS, true);
    }
}

void CScrollView::JumpHorizontal(int x) {
    engine::ScrollView* view = GetScrollView();
    if (view == nullptr || contentWidth_ <= 0) {
        return;
    }
    // Kept within the content, so the percentage stays from 0 to 100: x 250 in a width of 1000 is
    // 25.
    x = std::min(std::max(x, 0), contentWidth_);
    view->JumpToPercentHorizontal(x * 100.0f / contentWidth_);
}

void CScrollView::JumpVertical(int y) {
    engine::ScrollView* view = GetScrollView();
    if (view != nullptr && contentHeight_ > 0) {
        view->JumpToPercentVertical(y * 100.0f / contentHeight_);
    }
}

void CScrollView::EnableBounce(bool enable) {
    if (engine::ScrollView* view = GetScrollView()) {
        view->SetBounceEnabled(enable);
    }
}

void CScrollView::EnableDebugMode(bool enable) {
    if (engine::ScrollView* view = GetScrollView()) {
        view->SetBackgroundColor(engine::Color3B(200, 200, 200), enable);
    }
}

bool CScrollView::IsContaintPoint(int x, int y) const {
    if (!IsCreated()) {
        return false;
    }
    // The point is first converted to the view's own coordinates, hence a rectangle starting at 0,
    // 0.
    return engine::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_))
        .ContainsPoint(ToNodeSpace(x, y));
}

bool CScrollView::OnTouchBegin(int id, float x, float y, bool repeat) {
    // Tested before the children, so an item scrolled out of the view cannot be pressed.
    if (!IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    // The result is only kept for the end: the engine view gets the press even when a child took
    // it, so a drag can start on an item. A repeated touch reaches the children but starts no
    // drag.
    const bool childTook = CFrame::OnTouchBegin(id, x, y, repeat);
    if (repeat) {
        return false;
    }
    pressed_ = true;
    engine::ScrollView* view = GetScrollView();
    if (view != nullptr && pTouch != nullptr) {
        view->OnTouchBegan(pTouch);
    }
    return childTook || takePresses_;
}

void CScrollView::OnTouchMove(int id, float x, float y) {
    CFrame::OnTouchMove(id, x, y);
    engine::ScrollView* view = GetScrollView();
    if (!pressed_ || view == nullptr || pTouch == nullptr) {
        return;
    }
    if (IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        view->OnTouchMoved(pTouch);
    } else {
        // Ends the drag for good: later moves and the release no longer reach the engine view, and
        // coming back inside needs a new press.
        pressed_ = false;
        view->OnTouchEnded(pTouch);
    }
}

void CScrollView::OnTouchEnd(int id, float x, float y, bool repeat) {
    // The children get the release even if the drag already ended at the edge.
    CFrame::OnTouchEnd(id, x, y, repeat);
    if (repeat || !pressed_) {
        return;
    }
    pressed_ = false;
    engine::ScrollView* view = GetScrollView();
    if (view != nullptr && pTouch != nullptr) {
        view->OnTouchEnded(pTouch);
    }
}

void CScrollView::ScrollViewEvenCallBack(engine::ScrollView::EventType type) {
    if (magnify_ && type == engine::ScrollView::EventType::ContainerMoved) {
        Magnify();
    }
}

void CScrollView::Magnify() {
    engine::ScrollView* view = GetScrollView();
    if (view == nullptr) {
        return;
    }
    const float half = width_ / 2.0f;
    const float reach = 150 * c::GUI_SCALE;
    // The container moves left as the list scrolls, so subtracting its x turns view positions into
    // content positions. With a width of 600, a reach of 150 and the container at -400, items
    // between 550 and 850 count as the middle.
    const float cx = view->GetInnerContainerPosition().x;
    const float low = std::fabs(half - reach - cx);
    const float high = std::fabs(half + reach - cx);
    for (Item& item : items_) {
        const bool middle = item.x > low && item.x < high;
        // The move event comes again and again during a scroll; the flag starts each animation
        // once, when the item enters or leaves the middle.
        if (middle && !item.magnified) {
            item.node->RunAction(engine::ScaleTo::Create(0.1f, 1.2f));
            item.magnified = true;
            if (tint_ && item.tintable) {
                item.node->SetColor(153, 255, 102);
            }
        } else if (!middle && item.magnified) {
            item.node->RunAction(engine::ScaleTo::Create(0.2f, 1.0f));
            item.node->SetColor(255, 255, 255);
            item.magnified = false;
        }
    }
}
