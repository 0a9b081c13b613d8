#pragma once
// A frame that owns a list of tweens (CFrameAction) and advances them in its OnUpdate, which its owner
// calls once per frame. It keeps base values (opacity, uniform scale, rotation, position) that tweens
// start from. A "sized" frame has an explicit content size; its children hang below its origin, so its
// anchors are measured in that area.

#include <memory>
#include <string>
#include <vector>

#include "ui/CFrame.h"
#include "ui/CFrameAction.h"
#include "util/CVec2.h"

class CFrameAnimate : public CFrame {
public:
    CFrameAnimate() = default;
    ~CFrameAnimate() override = default;
    // The tweens point at their frame, so a frame is never copied.
    CFrameAnimate(const CFrameAnimate&) = delete;
    CFrameAnimate& operator=(const CFrameAnimate&) = delete;

    void Create() { CNode::Create(); }
    // The engine node becomes a sprite of `file`, anchored at its top-left corner.
    void LoadImage(const std::string& file);
    void SetContentSize(int w, int h);
    void SetAnchorPointScale(float ax, float ay);
    void SetAnchorPoint(int px, int py);
    void SetAnchorPointCenter();

    // Uniform scale, stored as the base scale.
    void SetScale(float s);
    // Two-axis scale, applied without storing a base.
    void SetScale(float sx, float sy) { CNode::SetScale(sx, sy); }
    void SetOpacity(float a);
    void SetRotation(float degrees);
    void SetPosition(float x, float y);
    void SetPosition(const CVec2& position) { SetPosition(position.x, position.y); }

    float GetBaseOpacity() const { return baseOpacity_; }
    float GetBaseScale() const { return baseScale_; }
    float GetRotationDegrees() const { return rotation_; }
    const CVec2& GetPosition() const { return position_; }
    // Scaled size, truncated; while a tween runs the scale counts as 1.
    int GetWidth() const;
    int GetHeight() const;

    int GetActionCount() const { return static_cast<int>(actions_.size()); }
    // A positive delay hides the frame until the delay has run out in OnUpdate.
    void Prepare(float delay);
    // Start delay 0, scale 1, opacity 1, rotation 0, no tweens.
    void ResetAction();
    // Deletes every tween, leaving the properties where they are.
    void RemoveAllAction();

    CFrameActionFade* AddActionFade(float from, float to, float delay, float duration);
    CFrameActionScale* AddActionScale(float from, float to, float delay, float duration);
    CFrameActionScaleXY* AddActionScale(const CVec2& from, const CVec2& to, float delay, float duration);
    CFrameActionMoveTo* AddActionMoveTo(const CVec2& to, float delay, float duration);
    CFrameActionRotate* AddActionRotate(float period);

    // Advances the start delay, or every tween once; finished tweens are deleted.
    void OnUpdate(float dt);

private:
    template <typename T>
    T* Add(std::unique_ptr<T> action);
    void AdvanceTweens(float dt);

    bool sized_ = false;
    float baseOpacity_ = 1.0f;
    float baseScale_ = 1.0f;
    float rotation_ = 0.0f;
    float startDelay_ = 0.0f;
    CVec2 position_;
    std::vector<std::unique_ptr<CFrameAction>> actions_;
    // Tweens removed while the list is being walked live on until the walk ends.
    std::vector<std::unique_ptr<CFrameAction>> retired_;
    bool updating_ = false;
};
