/*
 * Draws one piece as a button whose normal image carries the picture, with a child ring for
 * selection and a tint blink for check. Load must come first: until the nodes exist, the other
 * calls at most record state and show nothing. The blink and the slide each carry their own tag,
 * so either can be stopped without disturbing the other.
 */
#include "games/chess/CQuanCoCoTuong.h"

#include "games/chess/rules/ConStantCoTuong.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/SpriteFrameCache.h"
#include "util/CSpriteNames.h"

namespace {

engine::SpriteFrame* Frame(const std::string& name) {
    return engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name);
}

std::string PictureOf(int kind, int side, bool faceDown) {
    return sprite::ChessPieceFrame(faceDown ? ConStantCoTuong::QUAN_CO : kind, side);
}

}  // namespace

void CQuanCoCoTuong::Load(int kind, int side, int index, float scale, bool faceDown) {
    kind_ = kind;
    side_ = side;
    index_ = index;
    faceDown_ = faceDown;
    selected_ = false;
    threatened_ = false;
    frame_ = PictureOf(kind, side, faceDown);
    LoadFromSpriteFrame(Frame(frame_), scale);
    pressEffect = false;
    SetAnchorPointCenter();
    ring_.LoadWithSpriteFrame(Frame(sprite::CHESS_SELECTION_RING));
    ring_.CNode::SetScale(scale, scale);
    ring_.SetVisible(false);
    GetContent().AddChild(&ring_);
    CNode::SetVisible(false);
}

// The kind is stored even when the face-down picture hides it, so GetKind returns what was passed
// here, not what is shown.
void CQuanCoCoTuong::SetPicture(int kind, bool faceDown) {
    const std::string frame = PictureOf(kind, side_, faceDown);
    if (frame.empty()) {
        return;
    }
    kind_ = kind;
    faceDown_ = faceDown;
    if (frame != frame_ && IsCreated()) {
        frame_ = frame;
        GetNormalImage().SetImageFrame(Frame(frame_));
    }
}

void CQuanCoCoTuong::Select(bool on) {
    selected_ = on;
    if (!ring_.IsCreated()) {
        return;
    }
    ring_.StopAllAction();
    ring_.SetRotation(0);
    ring_.SetVisible(on);
    if (on) {
        // The zero-length turn makes the ring jump 60 degrees and then rest 0.2 s, so a full
        // circle takes six jumps, or 1.2 s.
        ring_.RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
            {engine::RotateBy::Create(0.0f, RING_DEGREES), engine::DelayTime::Create(RING_SECONDS)})));
    }
}

void CQuanCoCoTuong::SetEatThreaten(bool on) {
    CImage& picture = GetNormalImage();
    // Repeating the current state returns early, so a running blink keeps its rhythm.
    if (!picture.IsCreated() || on == threatened_) {
        return;
    }
    threatened_ = on;
    picture.GetEngineNode()->StopActionByTag(BLINK_TAG);
    // The stopped blink may have been in its red half, so the tint is reset by hand.
    picture.SetColor(255, 255, 255);
    if (!on) {
        return;
    }
    const engine::Color3B red(CHECK_RED, CHECK_GREEN, CHECK_BLUE);
    const engine::Color3B white(255, 255, 255);
    engine::RefPtr<engine::Action> blink = engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::TintTo::Create(0.0f, red), engine::DelayTime::Create(BLINK_SECONDS),
         engine::TintTo::Create(0.0f, white), engine::DelayTime::Create(BLINK_SECONDS)}));
    blink->SetTag(BLINK_TAG);
    picture.RunAction(blink);
}

void CQuanCoCoTuong::PlaceAt(int x, int y) {
    if (!IsCreated()) {
        return;
    }
    // A slide left running would carry the piece off again to its old target.
    GetEngineNode()->StopActionByTag(MOVE_TAG);
    // Stopping a slide also drops its final callback, which would have lowered the piece.
    SetZOrder(0);
    Move(x, y);
}

void CQuanCoCoTuong::SlideTo(int x, int y) {
    if (!IsCreated()) {
        return;
    }
    engine::Node* node = GetEngineNode();
    node->StopActionByTag(MOVE_TAG);
    // After an interrupted slide this is the point reached so far, so the new slide starts there
    // without a jump.
    const engine::Vec2 from = node->GetPosition();
    Move(x, y);
    const engine::Vec2 to = node->GetPosition();
    // Move ran only to store the target and get its engine position; the node goes back to be
    // animated from its start.
    node->SetPosition(from);
    SetZOrder(1);
    CNode self = *this;
    engine::RefPtr<engine::Action> slide = engine::Sequence::Create(
        {engine::MoveTo::Create(MOVE_SECONDS, to),
         engine::CallFunc::Create([self]() mutable { self.SetZOrder(0); })});
    slide->SetTag(MOVE_TAG);
    node->RunAction(slide);
}
