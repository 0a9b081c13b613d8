/*
 * Steps the tweens: an update first runs a due callback, then counts down the delay, then advances
 * the time and writes the new value to the target frame. With a callback set, finishing takes two
 * updates: one writes the end value and sets finished_, the next runs the callback. The scale and
 * move tweens share StepPass for time and looping, while the fade counts its own time and the
 * rotation just adds to the current angle.
 */
#include "ui/CFrameAction.h"

#include <algorithm>

#include "ui/CFrameAnimate.h"
#include "ui/EaseCurve.h"

// ---- base

void CFrameAction::SetCallback(Callback callback) {
    callback_ = std::move(callback);
    // Set even for an empty callback; the flag keeps a finished tween in its frame's list for one
    // more update.
    callbackPending_ = true;
}

float CFrameAction::GetEaseTime(float t) const {
    return ease::Apply(ease_, t);
}

bool CFrameAction::RunPendingCallback() {
    if (!finished_ || !callbackPending_) {
        return false;
    }
    // Cleared before the call, so a callback that sets a new one on this tween leaves that one
    // pending for the next update.
    callbackPending_ = false;
    // Copied out first: the callback may remove this tween from its frame.
    Callback callback = callback_;
    CFrameAnimate* target = target_;
    if (callback) {
        callback(target);
    }
    return true;
}

float CFrameAction::Progress() const {
    return duration_ > 0 ? elapsed_ / duration_ : 1.0f;
}

CFrameAction::Pass CFrameAction::StepPass(float dt) {
    elapsed_ += reverse_ ? -dt : dt;
    Pass pass;
    // Taken before elapsed_ is pulled back to an end, so the progress can lie outside 0 to 1;
    // Value ignores the fraction at an end. In mode 2 with a duration of 1, elapsed 0.9 and dt 0.2
    // give 1.1: the step returns To, elapsed_ becomes 1 and the next such step counts down to 0.8.
    // The extra 0.1 is dropped.
    pass.fraction = GetEaseTime(Progress());
    const bool atEnd = elapsed_ >= duration_;
    switch (loop_) {
        case 0:
            if (atEnd) {
                finished_ = true;
                pass.end = Pass::End::To;
            }
            break;
        case 1:
            if (atEnd) {
                pass.end = Pass::End::To;
                elapsed_ = 0;
            }
            break;
        case 2:
            if (!reverse_ && atEnd) {
                pass.end = Pass::End::To;
                elapsed_ = duration_;
                reverse_ = true;
            } else if (reverse_ && elapsed_ <= 0) {
                pass.end = Pass::End::From;
                elapsed_ = 0;
                reverse_ = false;
            }
            break;
        default:
            if (atEnd) {
                pass.end = Pass::End::To;
                elapsed_ = duration_;
            }
            break;
    }
    return pass;
}

float CFrameAction::Pass::Value(float from, float to) const {
    switch (end) {
        case End::To:
            return to;
        case End::From:
            return from;
        default:
            return from + (to - from) * fraction;
    }
}

// ---- fade

CFrameActionFade::CFrameActionFade(CFrameAnimate* target, float from, float to, float delay, float duration)
    : CFrameAction(target, delay, duration), from_(from), to_(to) {
    if (delay <= 0) {
        Start();
    }
}

void CFrameActionFade::Start() {
    started_ = true;
    // Resolved when the delay ends, not when the tween is added, so a negative start picks up the
    // base opacity of that moment.
    if (from_ < 0) {
        from_ = target_->GetBaseOpacity();
    }
    target_->SetOpacity(from_);
}

void CFrameActionFade::OnUpdate(float dt) {
    if (RunPendingCallback()) {
        return;
    }
    if (delay_ > 0) {
        delay_ -= dt;
    }
    // The fade starts and advances in the update that ends its delay, by the whole dt: a delay of
    // 0.1 and a dt of 0.25 leave elapsed_ at 0.25. The loop mode is not read here, so a fade plays
    // once.
    if (!started_ && delay_ <= 0) {
        Start();
    }
    if (!started_ || finished_) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        finished_ = true;
        target_->SetOpacity(to_);
        return;
    }
    const float value = from_ + (to_ - from_) * GetEaseTime(Progress());
    // Keeps the opacity in range should an ease curve run past its ends.
    target_->SetOpacity(std::min(1.0f, std::max(0.0f, value)));
}

// ---- uniform scale

CFrameActionScale::CFrameActionScale(CFrameAnimate* target, float from, float to, float delay, float duration)
    : CFrameAction(target, delay, duration), from_(from), to_(to) {
    if (delay <= 0) {
        ApplyFrom();
    }
}

void CFrameActionScale::ApplyFrom() {
    if (from_ < 0) {
        from_ = target_->GetBaseScale();
    }
    target_->SetScale(from_);
}

void CFrameActionScale::OnUpdate(float dt) {
    if (RunPendingCallback() || finished_) {
        return;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        // Unlike the fade, this update sets the start value and no more; the scale begins to
        // change in the next one.
        if (delay_ <= 0) {
            ApplyFrom();
        }
        return;
    }
    target_->SetScale(StepPass(dt).Value(from_, to_));
}

// ---- two-axis scale

CFrameActionScaleXY::CFrameActionScaleXY(CFrameAnimate* target, const CVec2& from, const CVec2& to,
                                         float delay, float duration)
    : CFrameAction(target, delay, duration), from_(from), to_(to) {
    if (delay <= 0) {
        ApplyFrom();
    }
}

void CFrameActionScaleXY::ApplyFrom() {
    // The axes are resolved apart: from (-1, 0.5) on a frame scaled 2 horizontally starts at (2,
    // 0.5).
    if (from_.x < 0) {
        from_.x = target_->GetScaleX();
    }
    if (from_.y < 0) {
        from_.y = target_->GetScaleY();
    }
    target_->SetScale(from_.x, from_.y);
}

void CFrameActionScaleXY::OnUpdate(float dt) {
    if (RunPendingCallback() || finished_) {
        return;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ <= 0) {
            ApplyFrom();
        }
        return;
    }
    const Pass pass = StepPass(dt);
    target_->SetScale(pass.Value(from_.x, to_.x), pass.Value(from_.y, to_.y));
}

// ---- move

CFrameActionMoveTo::CFrameActionMoveTo(CFrameAnimate* target, const CVec2& to, float delay, float duration)
    : CFrameAction(target, delay, duration), to_(to) {
    // The start is fixed here, before any delay, so a frame moved while the tween waits jumps back
    // to this point when it begins.
    from_ = CVec2(static_cast<float>(target->GetX()), static_cast<float>(target->GetY()));
    target->SetPosition(from_);
}

void CFrameActionMoveTo::OnUpdate(float dt) {
    if (RunPendingCallback() || finished_) {
        return;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }
    const Pass pass = StepPass(dt);
    target_->SetPosition(pass.Value(from_.x, to_.x), pass.Value(from_.y, to_.y));
}

// ---- rotate

CFrameActionRotate::CFrameActionRotate(CFrameAnimate* target, float period)
    : CFrameAction(target, 0, period) {}

void CFrameActionRotate::OnUpdate(float dt) {
    if (RunPendingCallback() || duration_ <= 0) {
        return;
    }
    // With a period of 2 seconds, a dt of 0.5 adds 90 degrees. Adding to the current angle keeps a
    // rotation that was set in between.
    target_->SetRotation(target_->GetRotationDegrees() + dt * 360.0f / duration_);
}
