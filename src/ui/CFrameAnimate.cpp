/*
 * Gives a frame a picture, an anchor and a list of tweens that it owns and advances from OnUpdate.
 * SetScale and SetOpacity also record base values, which tweens with a negative start read. A
 * start delay set by Prepare holds back all tweens and keeps the frame hidden until it has run
 * out. Tweens may add or remove others while the list is walked, so updating_ and retired_ keep
 * removed ones alive until the walk ends.
 */
#include "ui/CFrameAnimate.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"

void CFrameAnimate::LoadImage(const std::string& file) {
    if (std::any_of(file.begin(), file.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
        // Resource names are lower case on the device's case-sensitive storage.
        engine::Log("CImage::Load - UPPERCASE - %s", file.c_str());
    }
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::Create(file);
    if (!sprite) {
        // The frame still exists, empty, so that its children and tweens work without the picture.
        engine::Log("CImage::Load - NULL - %s", file.c_str());
        sprite = engine::Sprite::Create();
    }
    SetEngineNode(sprite);
    // CNode's version is called directly because the one here would add 1 to the vertical value if
    // sized_ is already set.
    CNode::SetAnchorPointScale(0.0f, 0.0f);
}

void CFrameAnimate::SetContentSize(int w, int h) {
    SetSize(w, h);
    if (IsCreated()) {
        GetEngineNode()->SetContentSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
        sized_ = true;
    }
}

void CFrameAnimate::SetAnchorPointScale(float ax, float ay) {
    // Once SetContentSize has set sized_, 1 is added to ay: (0, 0) goes on as (0, 1). An anchor
    // set earlier is not recomputed, so size the frame first.
    CNode::SetAnchorPointScale(ax, sized_ ? ay + 1.0f : ay);
}

void CFrameAnimate::SetAnchorPoint(int px, int py) {
    if (!IsCreated()) {
        return;
    }
    // Handled before the size is looked at, so it works for a frame whose picture failed to load
    // and has no size. Other points become fractions: (50, 25) on a 200 by 100 frame gives 0.25
    // and 0.25.
    if (px == 0 && py == 0) {
        SetAnchorPointScale(0.0f, 0.0f);
        return;
    }
    float w = static_cast<float>(width_);
    float h = static_cast<float>(height_);
    if (!sized_) {
        w = GetEngineNode()->GetContentSize().width;
        h = GetEngineNode()->GetContentSize().height;
        if (w == 0 || h == 0) {
            return;
        }
    }
    SetAnchorPointScale(w != 0 ? px / w : 0.0f, h != 0 ? py / h : 0.0f);
}

void CFrameAnimate::SetAnchorPointCenter() {
    if (sized_) {
        SetAnchorPoint(static_cast<int>(width_ * 0.5), static_cast<int>(height_ * 0.5));
    } else {
        SetAnchorPointScale(0.5f, 0.5f);
    }
}

void CFrameAnimate::SetScale(float s) {
    baseScale_ = s;
    CNode::SetScale(s, s);
}

void CFrameAnimate::SetOpacity(float a) {
    baseOpacity_ = a;
    CNode::SetOpacity(a);
}

void CFrameAnimate::SetRotation(float degrees) {
    rotation_ = degrees;
    CNode::SetRotation(degrees);
}

void CFrameAnimate::SetPosition(float x, float y) {
    position_ = CVec2(x, y);
    // position_ keeps the fraction while the node moves by whole pixels: 10.7 is stored as it is
    // and placed at 10.
    Move(static_cast<int>(x), static_cast<int>(y));
}

int CFrameAnimate::GetWidth() const {
    if (!IsCreated()) {
        return 0;
    }
    const float base = width_ >= 1 ? static_cast<float>(width_) : GetEngineNode()->GetContentSize().width;
    // The scale counts only while the tween list is empty. A width of 100 at scale 1.5 reads 150
    // at rest and 100 while any tween is listed, even a fade.
    return static_cast<int>(base * (actions_.empty() ? scaleX_ : 1.0f));
}

int CFrameAnimate::GetHeight() const {
    if (!IsCreated()) {
        return 0;
    }
    const float base = height_ >= 1 ? static_cast<float>(height_) : GetEngineNode()->GetContentSize().height;
    return static_cast<int>(base * (actions_.empty() ? scaleY_ : 1.0f));
}

void CFrameAnimate::Prepare(float delay) {
    startDelay_ = delay;
    if (delay > 0) {
        SetVisible(false);
    }
}

void CFrameAnimate::ResetAction() {
    // Visibility is left alone: with the delay cleared, OnUpdate no longer shows a frame that
    // Prepare has hidden.
    startDelay_ = 0;
    CNode::SetScale(1.0f, 1.0f);
    SetOpacity(1.0f);
    SetRotation(0.0f);
    RemoveAllAction();
}

void CFrameAnimate::RemoveAllAction() {
    // During a walk a tween's own OnUpdate may be what led here, so destroying it now would pull
    // the object out from under its running code.
    if (updating_) {
        for (auto& action : actions_) {
            retired_.push_back(std::move(action));
        }
    }
    actions_.clear();
}

template <typename T>
T* CFrameAnimate::Add(std::unique_ptr<T> action) {
    T* raw = action.get();
    actions_.push_back(std::move(action));
    // The list owns the tween; the pointer is for setting ease, loop and callback, and dangles
    // once the tween is erased.
    return raw;
}

CFrameActionFade* CFrameAnimate::AddActionFade(float from, float to, float delay, float duration) {
    return Add(std::make_unique<CFrameActionFade>(this, from, to, delay, duration));
}

CFrameActionScale* CFrameAnimate::AddActionScale(float from, float to, float delay, float duration) {
    return Add(std::make_unique<CFrameActionScale>(this, from, to, delay, duration));
}

CFrameActionScaleXY* CFrameAnimate::AddActionScale(const CVec2& from, const CVec2& to, float delay,
                                                   float duration) {
    return Add(std::make_unique<CFrameActionScaleXY>(this, from, to, delay, duration));
}

CFrameActionMoveTo* CFrameAnimate::AddActionMoveTo(const CVec2& to, float delay, float duration) {
    return Add(std::make_unique<CFrameActionMoveTo>(this, to, delay, duration));
}

CFrameActionRotate* CFrameAnimate::AddActionRotate(float period) {
    return Add(std::make_unique<CFrameActionRotate>(this, period));
}

void CFrameAnimate::OnUpdate(float dt) {
    if (startDelay_ > 0) {
        startDelay_ -= dt;
        if (startDelay_ <= 0) {
            SetVisible(true);
        }
        // The update that ends the delay shows the frame, and the tweens take their first step in
        // the next one.
        return;
    }
    AdvanceTweens(dt);
}

// A tween's callback may add tweens or remove them all while the list is walked; the walk finds its
// place again by the tween it just advanced, and removed tweens stay alive until the walk is over.
void CFrameAnimate::AdvanceTweens(float dt) {
    // A callback may update this frame again; the inner walk must not free tweens the outer one is
    // still using.
    const bool outer = !updating_;
    updating_ = true;
    size_t i = 0;
    while (i < actions_.size()) {
        CFrameAction* action = actions_[i].get();
        action->OnUpdate(dt);
        if (i >= actions_.size() || actions_[i].get() != action) {
            // Comparing addresses works because a removed tween is still held in retired_, so no
            // new one can share its address. If the first tween's callback removes all and adds
            // another, i stays 0 and the new one is advanced in this same walk.
            const auto it = std::find_if(actions_.begin(), actions_.end(),
                                         [action](const auto& a) { return a.get() == action; });
            if (it == actions_.end()) {
                continue;  // removed during its own update; the next one now sits at or before i
            }
            i = static_cast<size_t>(it - actions_.begin());
        }
        if (action->IsFinished() && !action->IsCallbackPending()) {
            // The next tween slides into this place, so i stays.
            actions_.erase(actions_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (outer) {
        updating_ = false;
        retired_.clear();
    }
}
