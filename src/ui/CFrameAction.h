#pragma once
// The toolkit's own tweens, advanced by their frame's OnUpdate (not by the engine's scheduler). Each
// changes one property of its CFrameAnimate over time with an ease curve (ui/EaseCurve.h): opacity,
// uniform scale, separate scales, position, or a continuous rotation. Times are in seconds.
// Loop modes: 0 play once; 1 restart from the beginning; 2 forwards then backwards; any other value
// plays once and then stays at the end without finishing.

#include <functional>

#include "util/CVec2.h"

class CFrameAnimate;

class CFrameAction {
public:
    using Callback = std::function<void(CFrameAnimate*)>;

    // A tween of `duration` seconds on `target` that waits `delay` seconds first.
    CFrameAction(CFrameAnimate* target, float delay, float duration)
        : delay_(delay), duration_(duration), target_(target) {}
    virtual ~CFrameAction() = default;
    CFrameAction(const CFrameAction&) = delete;
    CFrameAction& operator=(const CFrameAction&) = delete;

    virtual void OnUpdate(float dt) = 0;

    void SetEase(int id) { ease_ = id; }
    void SetLoop(int mode) { loop_ = mode; }
    // Runs once, in the frame after the tween finishes; the tween is deleted in that frame.
    void SetCallback(Callback callback);
    // The eased progress for t = elapsed / duration.
    float GetEaseTime(float t) const;

    bool IsFinished() const { return finished_; }
    bool IsCallbackPending() const { return callbackPending_; }

protected:
    // The common first step of every update: the pending callback of a finished tween. True when the
    // callback ran; the tween may have been removed by it, so the caller returns at once.
    bool RunPendingCallback();
    // elapsed / duration, with a zero duration counted as already complete.
    float Progress() const;
    // One step of a pass: the eased fraction, or an exact end when the loop rule reached one.
    struct Pass {
        enum class End { None, To, From };
        float fraction = 0;
        End end = End::None;
        // The value between `from` and `to`, exactly an end value at an end.
        float Value(float from, float to) const;
    };
    // Advances elapsed (backwards while reversed) and applies the loop rule.
    Pass StepPass(float dt);

    int ease_ = 0;
    int loop_ = 0;
    float elapsed_ = 0;
    float delay_ = 0;
    float duration_ = 0;
    bool finished_ = false;
    bool callbackPending_ = false;
    bool reverse_ = false;
    CFrameAnimate* target_ = nullptr;
    Callback callback_;
};

// Opacity from `from` to `to` (0 to 1); a negative `from` starts at the frame's base opacity.
class CFrameActionFade : public CFrameAction {
public:
    CFrameActionFade(CFrameAnimate* target, float from, float to, float delay, float duration);
    void OnUpdate(float dt) override;

private:
    void Start();

    bool started_ = false;
    float from_ = 0;
    float to_ = 0;
};

// Uniform scale; a negative `from` starts at the frame's base scale.
class CFrameActionScale : public CFrameAction {
public:
    CFrameActionScale(CFrameAnimate* target, float from, float to, float delay, float duration);
    void OnUpdate(float dt) override;

private:
    void ApplyFrom();

    float from_ = 0;
    float to_ = 0;
};

// Horizontal and vertical scale; a negative component of `from` starts at the current one.
class CFrameActionScaleXY : public CFrameAction {
public:
    CFrameActionScaleXY(CFrameAnimate* target, const CVec2& from, const CVec2& to, float delay,
                        float duration);
    void OnUpdate(float dt) override;

private:
    void ApplyFrom();

    CVec2 from_;
    CVec2 to_;
};

// Position in toolkit coordinates, from where the frame is when the tween is added.
class CFrameActionMoveTo : public CFrameAction {
public:
    CFrameActionMoveTo(CFrameAnimate* target, const CVec2& to, float delay, float duration);
    void OnUpdate(float dt) override;

private:
    CVec2 to_;
    CVec2 from_;
};

// One full clockwise turn per `period` seconds, forever.
class CFrameActionRotate : public CFrameAction {
public:
    CFrameActionRotate(CFrameAnimate* target, float period);
    void OnUpdate(float dt) override;
};
