/*
 * Translates between the toolkit's y-down pixels and the engine's y-up space, and forwards the
 * rest to the wrapped node. Forwarding setters do nothing until a node exists; ToNodeSpace leaves
 * that test to its caller. The engine tree and parent_ are separate links: AddChild sets both,
 * while SetParent, RemoveChild and RemoveFromParent change only the engine's, so parent_ still
 * decides where reports go and where RetainVisible puts the node back.
 */
#include "ui/CNode.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DrawNode.h"
#include "platform/engine/Sprite.h"
#include "ui/CFrame.h"
#include "util/Layout.h"

CTouchSlot CNode::TouchList[2];

CNode::~CNode() {
    if (listedBy_.frame != nullptr) {
        listedBy_.frame->Unlist(this);
    }
}

// Position starts over, but explicit size, stored scale and parent_ survive a second call.
void CNode::Create() {
    x_ = 0;
    y_ = 0;
    node_ = engine::Sprite::Create();
}

// Assigns the base part only, so a subclass's own fields keep their values. The frame link copies
// nothing on assignment, so a listed widget stays listed.
void CNode::Reset() {
    *this = CNode();
}

void CNode::AddChild(CNode* child) {
    // Both sides must be created before they are joined; otherwise the call is ignored and parent_
    // stays as it was.
    if (child == nullptr || !child->IsCreated() || !IsCreated()) {
        return;
    }
    node_->AddChild(child->GetEngineNode());
    child->parent_ = this;
}

void CNode::RemoveChild(CNode* child) {
    if (child == nullptr || !child->IsCreated() || !IsCreated()) {
        return;
    }
    node_->RemoveChild(child->GetEngineNode(), true);
}

void CNode::RemoveAllChild() {
    if (IsCreated()) {
        node_->RemoveAllChildren(true);
    }
}

int CNode::GetChildCount() const {
    return IsCreated() ? static_cast<int>(node_->GetChildrenCount()) : 0;
}

void CNode::SetParent(CNode* parent) {
    if (IsCreated()) {
        node_->SetParent(parent != nullptr ? parent->GetEngineNode() : nullptr);
    }
}

void CNode::RemoveFromParent() {
    if (IsCreated()) {
        node_->RemoveFromParent(true);
    }
}

void CNode::Move(int x, int y) {
    if (!IsCreated()) {
        return;
    }
    x_ = x;
    y_ = y;
    node_->SetPosition(static_cast<float>(x), static_cast<float>(-y));
}

// Read back from the engine because an action may have moved the node since Move. The fraction is
// cut off: 10.7 gives 10.
int CNode::GetX() {
    if (IsCreated()) {
        x_ = static_cast<int>(node_->GetPosition().x);
    }
    return x_;
}

int CNode::GetY() {
    if (IsCreated()) {
        y_ = static_cast<int>(-node_->GetPosition().y);
    }
    return y_;
}

void CNode::SetSize(int w, int h) {
    width_ = w;
    height_ = h;
}

int CNode::GetWidth() const {
    if (!IsCreated()) {
        return 0;
    }
    // An explicit width is returned as it is, without the scale. Otherwise a content width of 33
    // at scale 1.5 gives 49.5, rounded up to 50.
    if (width_ > 0) {
        return width_;
    }
    return static_cast<int>(std::ceil(node_->GetContentSize().width * scaleX_));
}

int CNode::GetHeight() const {
    if (!IsCreated()) {
        return 0;
    }
    if (height_ > 0) {
        return height_;
    }
    return static_cast<int>(std::ceil(node_->GetContentSize().height * scaleY_));
}

void CNode::SetScale(float sx, float sy) {
    if (!IsCreated()) {
        return;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    node_->SetScale(sx, sy);
}

// Asks the engine, so it can differ from GetScaleX while an action is scaling the node.
float CNode::GetScale() const {
    return IsCreated() ? node_->GetScale() : 0.0f;
}

void CNode::SetAnchorPointScale(float ax, float ay) {
    if (IsCreated()) {
        node_->SetAnchorPoint(engine::Vec2(ax, 1.0f - ay));
    }
}

void CNode::SetAnchorPoint(int px, int py) {
    if (!IsCreated()) {
        return;
    }
    // The corner needs no size, so it is settled before the size test and works on an empty node
    // too. Other anchors would divide by zero there and are ignored. On a 64 by 64 picture, (32,
    // 16) becomes (0.5, 0.25), which the engine receives as (0.5, 0.75).
    if (px == 0 && py == 0) {
        SetAnchorPointScale(0.0f, 0.0f);
        return;
    }
    const engine::Size& size = node_->GetContentSize();
    if (size.width == 0 || size.height == 0) {
        return;
    }
    SetAnchorPointScale(static_cast<float>(px) / size.width, static_cast<float>(py) / size.height);
}

void CNode::SetVisible(bool visible) {
    if (IsCreated()) {
        node_->SetVisible(visible);
    }
}

bool CNode::GetVisible() const {
    return IsCreated() && node_->IsVisible();
}

void CNode::SetZOrder(float z) {
    if (IsCreated()) {
        node_->SetLocalZOrder(static_cast<int>(z));
    }
}

int CNode::GetZOrder() const {
    return IsCreated() ? node_->GetLocalZOrder() : 0;
}

void CNode::SetOpacity(float a) {
    if (!IsCreated()) {
        return;
    }
    // Clamped first: outside [0, 1] the conversion to a byte would be undefined.
    const float clamped = std::isnan(a) ? 0.0f : std::min(1.0f, std::max(0.0f, a));
    // The product is truncated, so 0.5 becomes 127. NaN has already been turned into 0, fully
    // transparent.
    node_->SetOpacity(static_cast<uint8_t>(static_cast<unsigned>(clamped * 255) & 0xff));
}

void CNode::SetRotation(float degreesClockwise) {
    if (IsCreated()) {
        node_->SetRotation(degreesClockwise);
    }
}

float CNode::GetRotation() const {
    return IsCreated() ? node_->GetRotation() : 0.0f;
}

// Channels are expected in 0 to 255; the casts keep only the low byte, so 256 would become 0.
void CNode::SetColor(int red, int green, int blue) {
    if (IsCreated()) {
        node_->SetColor(engine::Color3B(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                        static_cast<uint8_t>(blue)));
    }
}

void CNode::RunAction(const engine::RefPtr<engine::Action>& action) {
    if (IsCreated() && action) {
        node_->RunAction(action);
    }
}

int CNode::GetNumberOfRunningAction() const {
    return IsCreated() ? static_cast<int>(node_->GetNumberOfRunningActions()) : 0;
}

void CNode::StopAllAction() {
    if (IsCreated()) {
        node_->StopAllActions();
    }
}

engine::Vec2 CNode::ToNodeSpace(int x, int y) const {
    return node_->ConvertToNodeSpace(
        engine::Vec2(static_cast<float>(x), static_cast<float>(c::WINDOW_HEIGHT - y)));
}

bool CNode::IsContaintPoint(int x, int y) const {
    if (!IsCreated()) {
        return false;
    }
    const float w = static_cast<float>(GetWidth());
    const float h = static_cast<float>(GetHeight());
    // Node space grows upward, so the area below the position spans y from -h to 0. For a widget
    // 100 by 40, the node-space point (5, -10) is inside and (5, 10) is outside.
    return engine::Rect(0, -h, w, h).ContainsPoint(ToNodeSpace(x, y));
}

// Has to run before DrawLine or DrawClear, which do nothing unless the wrapped node is a DrawNode.
void CNode::DrawCreate() {
    node_ = engine::DrawNode::Create(2);
}

void CNode::DrawClear() {
    if (auto* draw = dynamic_cast<engine::DrawNode*>(node_.get())) {
        draw->Clear();
    }
}

void CNode::DrawLine(float x1, float y1, float x2, float y2, int color, float alpha) {
    if (auto* draw = dynamic_cast<engine::DrawNode*>(node_.get())) {
        draw->DrawSegment(engine::Vec2(x1, -y1), engine::Vec2(x2, -y2), 1.0f,
                          engine::Color4F::FromRgb(color, alpha));
    }
}

// The sign flip on the way in and the subtraction on the way out undo each other: in an unscaled,
// unrotated node whose space starts at window point (100, 50), (10, 20) gives (110, 70).
CVec2 CNode::ConvertToWorldPos(int x, int y) const {
    if (!IsCreated()) {
        return CVec2();
    }
    const engine::Vec2 world =
        node_->ConvertToWorldSpace(engine::Vec2(static_cast<float>(x), static_cast<float>(-y)));
    return CVec2(world.x, static_cast<float>(c::WINDOW_HEIGHT) - world.y);
}

// Needs the parent_ that AddChild records. detached_ makes repeated calls with the same value
// harmless, and true does nothing unless an earlier false took the node out.
void CNode::RetainVisible(bool visible) {
    if (!IsCreated() || parent_ == nullptr || !parent_->IsCreated()) {
        return;
    }
    // The wrapper's own reference keeps the engine node alive while it is out of the tree.
    if (!visible && !detached_) {
        detached_ = true;
        parent_->GetEngineNode()->RemoveChild(node_.get(), false);
    } else if (visible && detached_) {
        detached_ = false;
        parent_->GetEngineNode()->AddChild(node_.get());
    }
}
