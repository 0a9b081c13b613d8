/*
 * A push button made of a face, a label and an optional icon and badge, all hung under one content
 * node inside the button's own node. A loader must run first, since it creates those nodes and
 * takes the button's size from the face. A touch then passes through OnTouchBegin, OnTouchMove and
 * OnTouchEnd, which share state (1 while pressed) and touchId. A click is reported to the listener
 * only on release.
 */
#include "ui/CButton.h"

#include "platform/engine/Geometry.h"
#include "ui/CBox.h"
#include "ui/UiAssets.h"

const char* const CButton::BADGE_IMAGE = asset::ICON_NOTIFICATION;

// Extra margin around the touch area on all four sides, shared by all buttons.
int CButton::BOUNDARY = 0;

// ---- loading

void CButton::CreateNodes() {
    Create();
    // Everything visible goes under this node, so the press effect can scale it without changing
    // the button's own node.
    content_.Create();
    CNode::AddChild(&content_);
}

void CButton::CreateLabel(int textSize, float scale, int y) {
    label_.Create(static_cast<int>(textSize * scale), 0, 0, 0, 2, 0xffffff);
    label_.Move(0, y);
    content_.AddChild(&label_);
}

// The button's size serves placement and the content's size serves the touch test, so the two are
// set together, after the face has its scale.
void CButton::TakeFaceSize(int w, int h) {
    SetSize(w, h);
    content_.SetSize(w, h);
}

void CButton::Load(const std::string& file, int textSize, float scale) {
    CreateNodes();
    normal_.Load(file);
    normal_.CNode::SetScale(scale, scale);
    normal_.SetAnchorPointCenter();
    content_.AddChild(&normal_);
    // The negative y lifts the label a little above the centre of the face.
    CreateLabel(textSize, scale, -static_cast<int>(5 * scale));
    TakeFaceSize(normal_.GetWidth(), normal_.GetHeight());
    // The listener becomes whatever parent the button has at this moment; a caller that wants
    // another one must register it after loading.
    HandleEventCallback(parent_);
}

void CButton::Load(const std::string& file, const std::string& disabledFile, int textSize, float scale) {
    CreateNodes();
    for (CImage* face : {&normal_, &disabled_}) {
        face->Load(face == &normal_ ? file : disabledFile);
        face->CNode::SetScale(scale, scale);
        face->SetAnchorPointCenter();
        content_.AddChild(face);
    }
    imageScale = scale;
    CreateLabel(textSize, scale, -static_cast<int>(3 * scale));
    // The normal face alone sets the size, so the touch area stays the same when the disabled face
    // is shown.
    TakeFaceSize(normal_.GetWidth(), normal_.GetHeight());
    HandleEventCallback(parent_);
    SetEnable(true);
}

// The caller keeps ownership of the box and must keep it alive while the button uses it. A null
// box gives a button with a label but no size taken from a face.
void CButton::LoadFromBox(CBox* box, int textSize, float scale) {
    CreateNodes();
    if (box != nullptr) {
        // A box is placed by its top-left corner, so moving it back by half its size centres it on
        // the button.
        box->Move(-box->GetWidth() / 2, -box->GetHeight() / 2);
        content_.AddChild(box);
        TakeFaceSize(box->GetWidth(), box->GetHeight());
    }
    CreateLabel(textSize, scale, 0);
    // There is no normal image here, so GetEnable says nothing useful about this button; the flag
    // makes OnTouchEnd ignore it.
    boxFace = true;
    HandleEventCallback(parent_);
}

// Makes no label, unlike the other loaders.
void CButton::LoadFromSpriteFrame(engine::SpriteFrame* frame, float scale) {
    CreateNodes();
    normal_.LoadWithSpriteFrame(frame);
    normal_.CNode::SetScale(scale, scale);
    normal_.SetAnchorPointCenter();
    content_.AddChild(&normal_);
    TakeFaceSize(normal_.GetWidth(), normal_.GetHeight());
    HandleEventCallback(parent_);
}

// ---- face and label

void CButton::SetEnable(bool enable) {
    // Which face is visible is the enabled state itself: GetEnable reads it back from the normal
    // image, so hiding that image in another way also disables the button.
    normal_.SetVisible(enable);
    disabled_.SetVisible(!enable);
}

bool CButton::GetEnable() const {
    return normal_.GetVisible();
}

void CButton::SetEnableTouch(bool enable) {
    // Separate from SetEnable: touches are refused from the start and the button is dimmed, but
    // the face doesn't change.
    touchEnabled = enable;
    SetOpacity(enable ? 1.0f : 0.4f);
}

// Icon, badge and a box face keep their own opacity.
void CButton::SetOpacity(float a) {
    label_.SetOpacity(a);
    normal_.SetOpacity(a);
    disabled_.SetOpacity(a);
}

void CButton::ChangeActiveImage(const std::string& file) {
    normal_.SetTexture(file);
}

void CButton::ChangeDisableImage(const std::string& file) {
    disabled_.SetTexture(file);
    // Scale and anchor are applied again for the new picture, using the last uniform scale
    // recorded in imageScale.
    disabled_.CNode::SetScale(imageScale, imageScale);
    disabled_.SetAnchorPointCenter();
}

void CButton::SetScale(float sx, float sy) {
    normal_.CNode::SetScale(sx, sy);
    disabled_.CNode::SetScale(sx, sy);
    // The size is read again so that placement and touch area follow the new scale. Label and icon
    // are not scaled.
    TakeFaceSize(normal_.GetWidth(), normal_.GetHeight());
    if (sx == sy) {
        imageScale = sx;
    }
    scaleX_ = sx;
    scaleY_ = sy;
}

void CButton::SetImage(const std::string& file, int x, int y, float scale) {
    // An icon set earlier is detached first, so the same node is never added twice.
    if (icon_.IsCreated()) {
        content_.RemoveChild(&icon_);
    }
    icon_.Load(file);
    icon_.Move(x, y);
    icon_.CNode::SetScale(scale, scale);
    icon_.SetAnchorPointCenter();
    content_.AddChild(&icon_);
}

void CButton::SetImageFromSpriteFrame(engine::SpriteFrame* frame, int x, int y, float scale) {
    if (icon_.IsCreated()) {
        content_.RemoveChild(&icon_);
    }
    icon_.LoadWithSpriteFrame(frame);
    icon_.Move(x, y);
    icon_.CNode::SetScale(scale, scale);
    icon_.SetAnchorPointCenter();
    content_.AddChild(&icon_);
}

void CButton::SetText(const std::string& text) {
    label_.SetText(text);
}

void CButton::SetText(const std::string& text, int x, int y) {
    label_.SetText(text);
    label_.Move(x, y);
}

void CButton::SetTextPos(int x, int y) {
    label_.Move(x, y);
}

void CButton::SetTextZOrder(float z) {
    label_.SetZOrder(z);
}

void CButton::SetTextColor(int rgb) {
    label_.SetColor(rgb);
}

void CButton::SetTextAlign(int hAlign, int vAlign) {
    label_.SetAlign(hAlign, vAlign);
}

void CButton::SetTextWidth(int w) {
    label_.SetWidth(w, true);
}

void CButton::SetBackgroundAnchorPoint(int px, int py) {
    normal_.SetAnchorPoint(px, py);
    disabled_.SetAnchorPoint(px, py);
}

// ---- badge

void CButton::LoadNotification(int x, int y, float textSize, float scale) {
    badge_.Load(BADGE_IMAGE);
    badge_.SetAnchorPoint(14, 13);
    badge_.CNode::SetScale(scale, scale);
    content_.AddChild(&badge_);
    badgeCount_.Create(static_cast<int>(scale * textSize), 0, 0, 0, 2, 0xffffff);
    content_.AddChild(&badgeCount_);
    SetNotificationPosition(x, y);
    SetNotification(0);
}

// Zero or less hides the badge and its number together.
void CButton::SetNotification(int n) {
    badge_.SetVisible(n > 0);
    badgeCount_.SetVisible(n > 0);
    badgeCount_.SetText("%i", n);
}

void CButton::SetNotificationPosition(int x, int y) {
    badge_.Move(x, y);
    badgeCount_.Move(badge_.GetX(), badge_.GetY());
}

// ---- placement

void CButton::MoveTopLeft(int x, int y) {
    // The button's origin is its centre, so each corner variant shifts by half the size: 200 by 80
    // with its top-left corner at (10, 20) is moved to (110, 60).
    Move(x + GetWidth() / 2, y + GetHeight() / 2);
}
void CButton::MoveTopRight(int x, int y) {
    Move(x - GetWidth() / 2, y + GetHeight() / 2);
}
void CButton::MoveBottomLeft(int x, int y) {
    Move(x + GetWidth() / 2, y - GetHeight() / 2);
}
void CButton::MoveBottomRight(int x, int y) {
    Move(x - GetWidth() / 2, y - GetHeight() / 2);
}

// ---- touches

bool CButton::IsContaintPoint(int x, int y) const {
    if (!IsCreated()) {
        return false;
    }
    const float w = static_cast<float>(content_.GetWidth());
    const float h = static_cast<float>(content_.GetHeight());
    const float b = static_cast<float>(BOUNDARY);
    // The point is converted to the button's own space, not the content's, so the press effect
    // doesn't shrink the area. A 100 by 40 button with a margin of 5 takes x from -55 to 55 and y
    // from -25 to 25.
    return engine::Rect(-w / 2 - b, -h / 2 - b, w + 2 * b, h + 2 * b).ContainsPoint(ToNodeSpace(x, y));
}

// Press feedback scales the content node, which carries no scale of its own (the face images do), so
// it shrinks relative to 1: a button scaled with SetScale keeps its size after the press.
void CButton::Shrink(bool pressed) {
    if (pressEffect) {
        const float s = pressed ? 1.0f - PRESS_SHRINK : 1.0f;
        content_.CNode::SetScale(s, s);
    }
}

bool CButton::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (!touchEnabled || (repeat && !acceptRepeat)) {
        return false;
    }
    if (!IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    Shrink(true);
    // Remembered so that moves and releases of other fingers are ignored until this one lifts.
    touchId = id;
    state = 1;
    // A disabled button takes the press too; it only reports no click.
    return true;
}

void CButton::OnTouchEnd(int id, float x, float y, bool repeat) {
    if ((repeat && !acceptRepeat) || state != 1 || id != touchId) {
        return;
    }
    Shrink(false);
    // Cleared before the listener runs, and no member is used after that call. A release on a
    // disabled button also gets here, so the button returns to its normal size even without a
    // click.
    state = 0;
    if (!clickWhenDisabled && !GetEnable() && !boxFace) {
        return;
    }
    // Letting go outside the area ends the press without a click.
    if (IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        if (IEventHandle* listener = Listener()) {
            listener->OnClickButton(this);
        }
    }
}

void CButton::OnTouchMove(int id, float x, float y) {
    if (state != 1 || id != touchId) {
        return;
    }
    // The first move event of the touch ends the press for good; OnTouchEnd then finds state 0 and
    // reports nothing.
    if (cancelOnMove) {
        Shrink(false);
        state = 0;
        return;
    }
    // Without cancelOnMove, sliding off the button neither ends the press nor restores its size;
    // only the place of release decides about the click.
    if (IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        Shrink(true);
    }
}
