/*
 * Builds a bar of tab buttons and switches between their pages. Create must come first: it stores
 * the layout settings and builds the arrows, the panel and the strip's scroll view where asked
 * for. AddTab then takes the slot numbered count_, has PlaceButton and PreparePage fill it, and
 * makes the first tab active. Clicks arrive in OnClickButton, which turns them into a slot index
 * for ActiveTab, where buttons and pages are switched and the listener is told. Reset sets the
 * count back without destroying widgets, so the same slots serve the next set of tabs.
 */
#include "ui/CTab.h"

#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

namespace {

constexpr const char* kLeftArrow = asset::BTN_LEFT_1;
constexpr const char* kRightArrow = asset::BTN_RIGHT_1;
constexpr const char* kShadowLeft = asset::IMG_SHADOW_LEFT;
constexpr const char* kShadowRight = asset::IMG_SHADOW_RIGHT;
constexpr const char* kShadowBottom = asset::IMG_SHADOW_BOTTOM;
constexpr const char* kTabArrow = asset::ICON_ARROW_LEFT;

}  // namespace

void CTab::Create(int w, int h, int textSize, bool scrollingBar, bool vertical, bool arrows,
                  const std::string& panelImage, const std::string& normalImage,
                  const std::string& activeImage, int firstOffset, float scale, bool /*unused*/) {
    const float s = scale;
    CNode::Create();
    SetSize(w, h);
    textSize_ = textSize;
    scrollingBar_ = scrollingBar;
    vertical_ = vertical;
    normalImage_ = normalImage;
    activeImage_ = activeImage;
    scale_ = scale;
    // Zero asks for the default start of 20 scaled pixels, so a scale of 1.5 gives 30. An offset
    // of exactly 0 therefore cannot be requested.
    firstOffset_ = firstOffset != 0 ? firstOffset : static_cast<int>(s * 20);
    if (arrows) {
        leftArrow_.Load(kLeftArrow, 22, 1.0f);
        rightArrow_.Load(kRightArrow, 22, 1.0f);
        leftArrow_.SetScale(s, s);
        rightArrow_.SetScale(s, s);
        leftArrow_.Move(static_cast<int>(-26 * s), h / 2);
        rightArrow_.Move(static_cast<int>(w + 26 * s), h / 2);
        AddChild(&leftArrow_);
        AddChild(&rightArrow_);
    }
    // Without a panel image the work ends here, before the strip's scroll view and the panel are
    // created.
    if (panelImage.empty()) {
        return;
    }
    if (scrollingBar) {
        if (vertical) {
            barScroll_.Create(static_cast<int>(s * 290), h, false);
        } else {
            barScroll_.Create(static_cast<int>(w - s * 50), static_cast<int>(s * 130), true);
            barScroll_.SetZOrder(1);
            barScroll_.Move(static_cast<int>(c::GUI_SCALE * 25), 0);
        }
        AddChild(&barScroll_);
    }
    const float p = static_cast<float>(c::WINDOW_WIDTH) / 1920.0f;
    // This size is provisional. PlaceButton resizes and moves the panel when the first tab is
    // added, because only then is the size of a button known.
    if (vertical) {
        panel_.Create(static_cast<int>(w - s * 170), h, panelImage, 120, 50, p);
    } else {
        panel_.Create(static_cast<int>(w - s * 40), static_cast<int>(h - c::GUI_SCALE * 20), panelImage, 120,
                      50, p);
    }
    AddChild(&panel_);
}

void CTab::AttachShadow(CImage& face, const std::string& file, float x, bool leftOfFace, float widthTo) {
    engine::Node* node = face.GetEngineNode();
    engine::RefPtr<engine::Sprite> picture = engine::Sprite::Create(file);
    if (node == nullptr || !picture) {
        return;
    }
    const engine::Size size = picture->GetContentSize();
    // A positive widthTo stretches the picture evenly on both axes: a 50 by 10 picture with
    // widthTo 200 gets scale 4, and the height used for its position below becomes 40.
    if (widthTo > 0 && size.width > 0) {
        picture->SetScale(widthTo / size.width);
    }
    // Toolkit placement (x, -its own height) in the face, anchored at the picture's top-left corner.
    picture->SetAnchorPoint(engine::Vec2(0.0f, 1.0f));
    // The left offset uses the unscaled width, which fits because the left shadow is attached
    // without a widthTo.
    picture->SetPosition(leftOfFace ? -size.width : x, size.height * picture->GetScaleY());
    node->AddChild(picture.get());
}

void CTab::AttachArrow(CImage& face) {
    engine::Node* node = face.GetEngineNode();
    engine::RefPtr<engine::Sprite> arrow = engine::Sprite::Create(kTabArrow);
    if (node == nullptr || !arrow) {
        return;
    }
    // Centred 20 pixels in from the face's right edge, half-way down.
    const engine::Size& faceSize = node->GetContentSize();
    arrow->SetPosition(faceSize.width - 20, faceSize.height * 0.5f);
    node->AddChild(arrow.get());
}

// Runs once for a slot, when its button is first loaded, and before AddTab raises count_, so
// count_ is still this tab's own index. The button must already be loaded, since its size drives
// the whole layout.
void CTab::PlaceButton(CTabItem& item, bool shadow) {
    CButton& button = item.button;
    const float s = scale_;
    // ActiveTab disables the button of the active tab, so the disabled image is the face seen
    // while the tab is active. Decorations hung on it show and vanish with that state.
    CImage& activeFace = button.GetDisabledImage();
    const engine::Size faceSize =
        activeFace.IsCreated() ? activeFace.GetEngineNode()->GetContentSize() : engine::Size();
    if (shadow && !vertical_) {
        AttachShadow(activeFace, kShadowLeft, 0, true);
        AttachShadow(activeFace, kShadowRight, faceSize.width, false);
        AttachShadow(activeFace, kShadowBottom, 0, false, faceSize.width);
    }
    const int bw = button.GetWidth();
    const int bh = button.GetHeight();
    if (vertical_) {
        // Buttons are placed by their centres, hence the half step. With an offset of 20, a height
        // of 60 and scale 1, the third tab (count_ 2) lies at 20 + 2.5 * 64 = 180.
        button.Move(static_cast<int>(bw / 2 - c::GUI_SCALE),
                    static_cast<int>(firstOffset_ + (count_ + 0.5f) * (bh + 4 * s)));
        AttachArrow(activeFace);
        if (count_ == 0) {
            panel_.ResizeBox(GetWidth() - bw, GetHeight());
            panel_.Move(scrollingBar_ ? bw : static_cast<int>(bw - 25 * s), 0);
        }
    } else {
        // The first tab fixes the panel for the whole bar: it starts right below the button row
        // and gives up that height. Later tabs leave it alone.
        if (count_ == 0) {
            panel_.ResizeBox(static_cast<int>(GetWidth() - 40 * s),
                             static_cast<int>(GetHeight() - bh - 20 * s));
            panel_.Move(static_cast<int>(20 * s), bh);
        }
        button.Move(static_cast<int>(firstOffset_ + (count_ + 0.5f) * bw), bh / 2);
    }
    // In a scrolling bar the button is a child of the scroll view, not of the bar, so the bar is
    // set as its event handler explicitly for clicks to reach OnClickButton.
    if (scrollingBar_) {
        barScroll_.AddChild(&button);
        button.HandleEventCallback(this);
    } else {
        AddChild(&button);
    }
}

// Places the page from the panel's current position and size, so it has to run after PlaceButton
// has fitted the panel to the first button.
CFrame* CTab::PreparePage(CTabItem& item, bool hasScrollPage, bool pageHorizontal) {
    const float s = scale_;
    const int px = panel_.GetX();
    const int py = panel_.GetY();
    const int pw = panel_.GetWidth();
    const int ph = panel_.GetHeight();
    if (hasScrollPage) {
        // A page made before a reset is emptied and used again rather than made twice.
        if (!item.scroll.IsCreated()) {
            // Size and scroll direction are set only at creation. A slot used again after Reset
            // keeps both, and pageHorizontal has no effect on it.
            if (vertical_) {
                item.scroll.Create(pw, static_cast<int>(ph - 40 * s), pageHorizontal);
            } else {
                item.scroll.Create(static_cast<int>(pw - 20 * s), static_cast<int>(ph - c::GUI_SCALE * 5),
                                   pageHorizontal);
            }
            AddChild(&item.scroll);
        } else {
            item.scroll.RemoveAllChild();
        }
        if (vertical_) {
            item.scroll.Move(static_cast<int>(px + c::GUI_SCALE * 25), static_cast<int>(py + 20 * s));
        } else {
            item.scroll.Move(static_cast<int>(px + c::GUI_SCALE * 10), py);
        }
        item.scroll.SetVisible(true);
        return &item.scroll;
    }
    if (item.page.IsCreated()) {
        item.page.RemoveAllChild();
        item.page.SetVisible(true);
    } else {
        item.page.Create();
        item.page.Move(px, py);
        AddChild(&item.page);
    }
    item.page.SetSize(pw, ph);
    return &item.page;
}

CFrame* CTab::AddTab(const std::string& title, bool hasScrollPage, bool pageHorizontal, void* userData,
                    bool badge, bool shadow) {
    // This also catches a bar on which Create has not run. The caller still gets a usable pointer
    // and need not test for null.
    if (count_ >= MAX_TABS || !IsCreated()) {
        engine::Log("CTab::AddTab - no room for tab %s", title.c_str());
        return &overflowPage_;
    }
    CTabItem& item = tabs_[count_];
    item.userData = userData;
    CButton& button = item.button;
    // A button left from before Reset only needs its new title. Slot i has the same place in every
    // round, so PlaceButton is not repeated, and badge and shadow count only when the button is
    // first made.
    if (button.IsCreated()) {
        button.SetText(title);
        button.cancelOnMove = true;
        button.SetVisible(true);
    } else {
        button.cancelOnMove = true;
        button.Load(normalImage_, activeImage_, textSize_, scale_);
        button.SetText(title);
        button.pressEffect = false;
        PlaceButton(item, shadow);
        if (badge) {
            const float s = scale_;
            button.LoadNotification(static_cast<int>(button.GetWidth() / 2 - 10 * s),
                                    static_cast<int>(-button.GetHeight() / 2 + 5 * s), 14, 1.2f * s);
        }
    }
    CFrame* page = PreparePage(item, hasScrollPage, pageHorizontal);
    ++count_;
    // Each added tab brings the bar back to tab 0, which also hides the page just made visible.
    // Nothing is reported, so filling a bar does not call the listener.
    ActiveTab(0, false);
    return page;
}

// Does not check index against count_. A value that matches no slot, such as -1, enables all
// created buttons and hides all pages.
void CTab::ActiveTab(int index, bool report) {
    previous_ = active_;
    active_ = index;
    // Runs over all slots, not just the counted ones, so widgets kept from a longer set of tabs
    // are hidden too.
    for (int i = 0; i < MAX_TABS; ++i) {
        CTabItem& item = tabs_[i];
        const bool on = i == index;
        if (item.button.IsCreated()) {
            item.button.SetEnable(!on);
            // Every tab button sits above the pages, so a press on a button that reaches over the
            // page's top edge is the button's; the active one sits above the others.
            item.button.SetZOrder(on ? 2 : 1);
        }
        // The frame and the scroll view are both switched, whichever of them the tab uses.
        // GetActiveTabIndex reads only the frame, so it depends on this for scrolling tabs as
        // well.
        item.page.SetVisible(on);
        item.scroll.SetVisible(on);
    }
    UpdateChildZOder();
    if (report) {
        if (IEventHandle* listener = Listener()) {
            listener->OnActiveTab(index);
        }
    }
}

void CTab::OnClickButton(CButton* button) {
    // With no tabs the left arrow would otherwise compute index count_ - 1 = -1.
    if (count_ == 0) {
        return;
    }
    if (button == &leftArrow_) {
        // The arrows wrap round: with three tabs, left from tab 0 goes to tab 2, and right from
        // tab 2 goes to tab 0.
        ActiveTab(active_ <= 0 ? count_ - 1 : active_ - 1, true);
        return;
    }
    if (button == &rightArrow_) {
        ActiveTab(active_ >= count_ - 1 ? 0 : active_ + 1, true);
        return;
    }
    for (int i = 0; i < count_; ++i) {
        if (button == &tabs_[i].button) {
            ActiveTab(i, true);
            return;
        }
    }
}

CTabItem* CTab::GetTab(int index) {
    return index >= 0 && index < count_ ? &tabs_[index] : nullptr;
}

// Created widgets stay in their slots, where AddTab and PreparePage find them through IsCreated.
// The constructor calls this too. previous_ and the userData of the slots keep their old values.
void CTab::Reset() {
    active_ = -1;
    count_ = 0;
    for (CTabItem& item : tabs_) {
        item.page.SetVisible(false);
        item.button.SetVisible(false);
    }
}

void CTab::RenameTab(int index, const std::string& title) {
    if (CTabItem* item = GetTab(index)) {
        item->button.SetText(title);
    }
}

void CTab::SetNotification(int index, int count) {
    if (CTabItem* item = GetTab(index)) {
        item->button.SetNotification(count);
    }
}

// Works on the tabs counted so far, so call it after the last AddTab; a tab added later is placed
// by its own button width.
void CTab::SetButtonWidth(int w) {
    for (int i = 0; i < count_; ++i) {
        CButton& button = tabs_[i].button;
        const float faceWidth = button.GetNormalImage().IsCreated()
                                    ? button.GetNormalImage().GetEngineNode()->GetContentSize().width
                                    : 0.0f;
        if (faceWidth > 0) {
            // The factor comes from the face's natural width: a face of 160 and w of 240 give 1.5.
            // With an offset of 20 the first two centres then move to 140 and 380.
            button.SetScale(w / faceWidth, button.imageScale);
        }
        // A row of wider tabs is spaced by the new width, so neighbours do not cover each other.
        if (!vertical_) {
            button.Move(static_cast<int>(firstOffset_ + (i + 0.5f) * w), button.GetY());
        }
    }
}

// Changes the size only; the button centres stay where they were.
void CTab::SetButtonScale(float sx, float sy) {
    for (int i = 0; i < count_; ++i) {
        tabs_[i].button.SetScale(sx, sy);
    }
}

// Goes by what is visible instead of active_. A result of 0 can mean the first tab or no tab at
// all, while GetActive tells the two apart with -1.
int CTab::GetActiveTabIndex() const {
    for (int i = 0; i < count_; ++i) {
        if (tabs_[i].page.GetVisible()) {
            return i;
        }
    }
    return 0;
}
