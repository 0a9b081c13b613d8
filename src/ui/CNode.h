#pragma once
// The widget base: wraps one engine node and works in the toolkit's coordinates, integer pixels from
// the parent's top-left corner with y growing downward (engine position (x, -y)).
//
// Ownership: the wrapper holds a reference to its engine node, so the node cannot vanish under it;
// copying a widget copies the wrapper, and both copies drive the same engine node. Widget-to-widget
// links (the parent, a frame's touch list, a scroll view's items, handlers) are plain pointers: a
// widget that has been added to a frame must stay where it is, so owners keep widgets as members or
// in containers whose storage is reserved before the first widget is added. A widget is listed by one
// frame at a time and knows which: when it dies it leaves that frame's lists, and when it is added to
// another frame it leaves the first.
//
// Index: creation · tree · placement and size · appearance · actions · hit test · seldom used.

#include <memory>
#include <string>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"
#include "ui/CTouchSlot.h"
#include "ui/IEventHandle.h"
#include "util/CVec2.h"

class CFrame;

class CNode : public IEventHandle {
public:
    // The two touch slots of the root layer, indexed by touch id.
    static CTouchSlot TouchList[2];

    CNode() = default;
    // A widget that dies while a frame still lists it leaves that frame's lists first.
    ~CNode() override;
    CNode(const CNode&) = default;
    CNode& operator=(const CNode&) = default;

    // ---- creation
    // An empty sprite of size 0 by 0 at (0, 0); screens, frames and containers are made this way.
    void Create();
    bool IsCreated() const { return node_ != nullptr; }
    engine::Node* GetEngineNode() const { return node_.get(); }
    // Every field back to the constructor's value (the engine node itself is left alone).
    void Reset();

    // ---- tree
    void AddChild(CNode* child);
    // Removes the child's engine node, stopping its actions.
    void RemoveChild(CNode* child);
    void RemoveAllChild();
    int GetChildCount() const;
    CNode* GetParent() const { return parent_; }
    // Sets only the engine parent.
    void SetParent(CNode* parent);
    void RemoveFromParent();

    // ---- placement and size
    // Places the node at engine position (x, -y) in its parent; nothing happens before Create.
    void Move(int x, int y);
    int GetX();
    int GetY();
    // The explicit size; 0 takes that dimension from the engine content again.
    void SetSize(int w, int h);
    // The explicit width, or the content width times the stored scale, rounded up.
    int GetWidth() const;
    int GetHeight() const;
    void SetScale(float sx, float sy);
    void SetScale(float s) { SetScale(s, s); }
    float GetScale() const;
    // The scale last set through the wrapper.
    float GetScaleX() const { return scaleX_; }
    float GetScaleY() const { return scaleY_; }
    // Anchor as fractions of the content size, the vertical one counted from the top.
    void SetAnchorPointScale(float ax, float ay);
    // Anchor in pixels from the top-left corner of the unscaled content.
    void SetAnchorPoint(int px, int py);
    void SetAnchorPointCenter() { SetAnchorPointScale(0.5f, 0.5f); }

    // ---- appearance
    void SetVisible(bool visible);
    bool GetVisible() const;
    void SetZOrder(float z);
    int GetZOrder() const;
    // a from 0 to 1 (clamped), as an opacity byte.
    void SetOpacity(float a);
    void SetRotation(float degreesClockwise);
    float GetRotation() const;
    void SetColor(int red, int green, int blue);

    // ---- actions
    void RunAction(const engine::RefPtr<engine::Action>& action);
    int GetNumberOfRunningAction() const;
    void StopAllAction();

    // ---- hit test
    // Whether the top-left window point lies in the area right of and below the node's position.
    bool IsContaintPoint(int x, int y) const;

    // ---- seldom used
    void DrawCreate();
    void DrawClear();
    void DrawLine(float x1, float y1, float x2, float y2, int color, float alpha);
    CVec2 ConvertToWorldPos(int x, int y) const;
    // With false, takes the engine node out of its parent while keeping it alive; true puts it back.
    void RetainVisible(bool visible);

protected:
    // Replaces the wrapped engine node (subclasses make sprites, labels, edit boxes...).
    void SetEngineNode(const engine::RefPtr<engine::Node>& node) { node_ = node; }
    // The point (x, WINDOW_HEIGHT - y) of the window in this node's own space.
    engine::Vec2 ToNodeSpace(int x, int y) const;
    // Reports go to the handler, or to the parent node when there is none.
    IEventHandle* Listener() const { return handler_ != nullptr ? handler_ : parent_; }

    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool detached_ = false;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    engine::RefPtr<engine::Node> node_;
    CNode* parent_ = nullptr;

private:
    friend class CFrame;

    // The frame that lists this widget (in its touch list or among its items). A copy is listed
    // nowhere, so the link is never copied.
    struct ListedByLink {
        CFrame* frame = nullptr;
        ListedByLink() = default;
        ListedByLink(const ListedByLink&) {}
        ListedByLink& operator=(const ListedByLink&) { return *this; }
    };
    ListedByLink listedBy_;
};
