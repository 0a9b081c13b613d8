/*
 * Shows progress as a bar or a ring, and the type of the engine node decides which: Fill asks
 * IsRing and passes the percentage to the matching method. A load method must run first, since it
 * builds the node and the pictures that the setters change. SetTime then arms a countdown, and
 * each OnUpdate advances it, redraws the fill and finally tells the listener.
 */
#include "ui/CProgress.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "util/Helpers.h"

namespace {

engine::ProgressTimer* RingOf(engine::Node* node) {
    return dynamic_cast<engine::ProgressTimer*>(node);
}

}  // namespace

// No flag is stored, so a widget whose ring could not be made counts as a bar.
bool CProgress::IsRing() const {
    return RingOf(GetEngineNode()) != nullptr;
}

void CProgress::LoadProgressTimer(const std::string& file, int textSize, float scale) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::Create(file);
    engine::RefPtr<engine::ProgressTimer> ring =
        sprite ? engine::ProgressTimer::Create(sprite.get()) : nullptr;
    if (!ring) {
        Create();
        return;
    }
    ring->SetType(engine::ProgressTimer::Type::Radial);
    ring->SetReverseDirection(true);
    SetEngineNode(ring);
    CNode::SetScale(scale, scale);
    label_.Create(static_cast<int>(textSize * scale), 0, 0, 0, 2, 0xffffff);
    const engine::Size& size = ring->GetContentSize();
    // Half the width and minus half the height is the middle of the ring: 80 by 60 gives (40,
    // -30).
    label_.Move(static_cast<int>(size.width / 2), -static_cast<int>(size.height / 2));
    CNode::AddChild(&label_);
}

// The limits are tested from the top down, so 70 is green and 69 is yellow.
void CProgress::SetTimerPercent(float p) {
    if (p >= 70) {
        CNode::SetColor(0, 255, 0);
    } else if (p >= 50) {
        CNode::SetColor(255, 255, 0);
    } else if (p >= 20) {
        CNode::SetColor(255, 127, 0);
    } else {
        CNode::SetColor(255, 0, 0);
    }
    if (engine::ProgressTimer* ring = RingOf(GetEngineNode())) {
        ring->SetPercentage(p);
    }
}

float CProgress::GetTimerPercent() const {
    const engine::ProgressTimer* ring = RingOf(GetEngineNode());
    return ring != nullptr ? ring->GetPercentage() : 0.0f;
}

void CProgress::LoadHorizontal(const char* base, bool withFill, int capWidth, int targetWidth, int textSize,
                               int align, int reverse, float scale) {
    // A std::string cannot be built from a null pointer, so null becomes an empty name.
    const std::string name = base != nullptr ? base : "";
    const std::string border = e::Format("%s_border.png", name.c_str());
    reverse_ = reverse != 0;
    LoadBar(border, e::Format("%s_bar.png", name.c_str()), true, withFill, capWidth, targetWidth, textSize,
            align, scale);
}

void CProgress::Load(const char* base, bool withFill, int capWidth, int targetWidth, int textSize, int align,
                     int reverse, float scale) {
    const std::string name = base != nullptr ? base : "";
    reverse_ = reverse != 0;
    // Stretching is off here, so the background follows the scale alone.
    LoadBar(e::Format("%s_bg.png", name.c_str()), e::Format("%s.png", name.c_str()), false, withFill,
            capWidth, targetWidth, textSize, align, scale);
    // The background has its size only once LoadBar has loaded and scaled it.
    SetSize(background_.GetWidth(), background_.GetHeight());
}

void CProgress::LoadBar(const std::string& border, const std::string& fill, bool stretch, bool withFill,
                        int capWidth, int targetWidth, int textSize, int align, float scale) {
    Create();
    background_.Load(border);
    const float pictureWidth = background_.GetEngineNode()->GetContentSize().width;
    // The target width is in unscaled units: a 200 wide picture with target 400 and scale 0.5 gets
    // a horizontal scale of 1 and is drawn 200 wide. A picture without width would divide by zero.
    if (stretch && targetWidth != 0 && pictureWidth > 0) {
        background_.SetScale(scale * targetWidth / pictureWidth, scale);
    } else {
        background_.SetScale(scale, scale);
    }
    const int w = background_.GetWidth();
    const int h = background_.GetHeight();
    background_.Move(align == 1 ? 0 : (align == 2 ? -w : -w / 2), -h / 2);
    CNode::AddChild(&background_);
    if (withFill) {
        // The fill picture is cut into cap, one column and cap. With capWidth 10 these are columns
        // 0-9, 10 and 11-20, so it must be at least 21 wide, and as tall as the background
        // picture.
        const int g = capWidth;
        const int pictureHeight = static_cast<int>(background_.GetEngineNode()->GetContentSize().height);
        leftCap_.Load(fill, 0, 0, g, pictureHeight);
        middle_.Load(fill, g, 0, 1, pictureHeight);
        rightCap_.Load(fill, g + 1, 0, g, pictureHeight);
        for (CImage* piece : {&leftCap_, &middle_, &rightCap_}) {
            piece->SetScale(scale, scale);
            CNode::AddChild(piece);
        }
    }
    if (textSize > 0) {
        label_.Create(static_cast<int>(scale * textSize), 0, 0, 0, 2, 0xffffff);
        label_.Move(0, -22);
        CNode::AddChild(&label_);
    }
    SetPercent(0);
}

// Without a fill there is no middle piece and the call does nothing. Otherwise the caps keep their
// width and only the strip between them grows.
void CProgress::SetPercent(float p) {
    if (!middle_.IsCreated()) {
        return;
    }
    // The caps have a width of their own and would still show at zero, so all three pieces are
    // hidden.
    if (p <= 0) {
        for (CImage* piece : {&leftCap_, &middle_, &rightCap_}) {
            piece->SetVisible(false);
        }
        return;
    }
    p = std::min(p, 100.0f);
    for (CImage* piece : {&leftCap_, &middle_, &rightCap_}) {
        piece->SetVisible(true);
    }
    const int bgX = background_.GetX();
    const int bgY = background_.GetY();
    const int leftW = leftCap_.GetWidth();
    const int rightW = rightCap_.GetWidth();
    // The gap above the caps is also kept at both ends. A 200 by 20 background with 8 by 12 caps
    // has an inset of 4, so the strip is (200 - 16 - 8) * 50 / 100 = 88 wide at 50 percent and 176
    // at 100.
    const int inset = (background_.GetHeight() - leftCap_.GetHeight()) / 2;
    const int fill = static_cast<int>((background_.GetWidth() - leftW - rightW - 2 * inset) * p / 100);
    // The strip is one pixel wide, so its horizontal scale is its width in pixels.
    middle_.SetScale(static_cast<float>(fill), middle_.GetScaleY());
    const int y = bgY + inset;
    if (!reverse_) {
        const int x = bgX + inset;
        leftCap_.Move(x, y);
        middle_.Move(x + leftW, y);
        rightCap_.Move(x + leftW + fill, y);
    } else {
        // The right cap stays fixed and the fill grows to the left from it.
        const int rightX = bgX + background_.GetWidth() - inset - rightW;
        rightCap_.Move(rightX, y);
        middle_.Move(rightX - fill, y);
        leftCap_.Move(rightX - fill - leftW, y);
    }
}

void CProgress::SetText(const std::string& text) {
    if (label_.IsCreated()) {
        label_.SetText(text);
    }
}

void CProgress::SetValue(float v, float m, bool show) {
    if (show) {
        SetText(e::Format("%0.0f", v));
    }
    Fill(m != 0 ? v * 100 / m : 0);
}

// The fill changes only at the next OnUpdate, which also caps an elapsed time beyond the total.
void CProgress::SetTime(long long total, long long elapsed) {
    SetVisible(true);
    running_ = true;
    total_ = total;
    elapsed_ = elapsed;
}

long long CProgress::GetRemainTime() const {
    return running_ ? std::max<long long>(0, total_ - elapsed_) : 0;
}

void CProgress::Fill(float p) {
    if (IsRing()) {
        SetTimerPercent(p);
    } else {
        SetPercent(p);
    }
}

void CProgress::OnUpdate(float dt) {
    if (!running_) {
        return;
    }
    // dt is in seconds and the counters in milliseconds: 0.5 adds 500. The cap keeps the fill from
    // passing 100.
    elapsed_ = std::min<int64_t>(elapsed_ + static_cast<int64_t>(dt * 1000), total_);
    // A countdown of no length is complete at once rather than a division by zero.
    Fill(total_ > 0 ? static_cast<float>(elapsed_) * 100 / static_cast<float>(total_) : 100);
    if (elapsed_ >= total_) {
        // Cleared before the call, so the listener may start a new countdown with SetTime without
        // it being stopped here afterwards.
        running_ = false;
        if (IEventHandle* listener = Listener()) {
            listener->OnProgressDone(this);
        }
    }
}

// The listener is not told; SetTime shows the widget again.
void CProgress::Hide() {
    running_ = false;
    SetVisible(false);
}
