/*
 * Keeps one card widget's identity, home place, selection and timer ring in step with what is
 * drawn. Taking a new id swaps the picture only if the kind differs. Placing and selecting both
 * end in the same step, which derives the position from home, rotation and selection, while a
 * slide records the new home first and then runs as a tagged action. That tag lets a later slide
 * or placement cancel the earlier one.
 */
#include "games/chan/CCardChan.h"

#include "games/chan/ChanAssets.h"
#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ChanTable.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Node.h"
#include "util/Layout.h"

void CCardChan::Load(int id, float scale) {
    id_ = chan::CardId(id);
    kind_ = static_cast<ConstantChan::CARD_NAME>(chan::CardKind(id));
    number_ = chan::CardNumber(id);
    scale_ = scale;
    CButton::Load(chan::CardPicture(id), 20, scale);
    pressEffect = false;
    ringWidget_.LoadProgressTimer(asset::IMG_CHAN_CARD_TIMER, 20, scale);
    ringWidget_.SetAnchorPointCenter();
    ringWidget_.SetTimerPercent(0);
    GetContent().AddChild(&ringWidget_);
    SetRing(0);
}

void CCardChan::SetCardId(int id) {
    const int stored = chan::CardId(id);
    // The kind is compared, not the id, so two cards with the same picture cause no texture
    // change; id and number are still updated.
    const bool changed = chan::CardKind(stored) != kind_ || !IsCreated();
    id_ = stored;
    kind_ = static_cast<ConstantChan::CARD_NAME>(chan::CardKind(stored));
    number_ = chan::CardNumber(stored);
    if (changed && IsCreated()) {
        GetNormalImage().SetTexture(chan::CardPicture(stored));
        GetNormalImage().SetAnchorPointCenter();
        // A changed picture returns to the loaded scale, so a caller wanting another scale sets it
        // after this call.
        CButton::SetScale(scale_, scale_);
    }
}

void CCardChan::SetSelected(bool selected) {
    const bool moves = selectable && selected != selected_;
    selected_ = selected;
    // Repeating the current state does not reposition the card, so a running slide is left alone.
    if (moves) {
        ApplyPlace();
    }
}

void CCardChan::ApplyPlace() {
    int x = homeX_;
    int y = homeY_;
    if (selected_ && selectable) {
        // The offset follows the current rotation, which is why Place sets the rotation before
        // coming here.
        const chan::Place offset = chan::SelectionOffset(GetRotation(), c::GUI_SCALE);
        x += static_cast<int>(offset.x);
        y += static_cast<int>(offset.y);
    }
    if (engine::Node* node = GetEngineNode()) {
        // An unfinished slide would otherwise keep pulling the card away from the place set below.
        node->StopActionByTag(MOVE_TAG);
    }
    Move(x, y);
}

void CCardChan::Place(int x, int y, float rotation) {
    homeX_ = x;
    homeY_ = y;
    SetRotation(rotation);
    ApplyPlace();
}

void CCardChan::CardMove(int x, int y, float seconds, float delay) {
    homeX_ = x;
    homeY_ = y;
    engine::Node* node = GetEngineNode();
    if (node == nullptr) {
        return;
    }
    node->StopActionByTag(MOVE_TAG);
    // The Show after the delay lets a hidden card appear just as it starts to move. The target's y
    // is negated because the layout counts y downwards and the engine upwards.
    auto slide = engine::Sequence::Create(
        {engine::DelayTime::Create(delay), engine::Show::Create(),
         engine::MoveTo::Create(seconds, engine::Vec2(static_cast<float>(x), static_cast<float>(-y)))});
    slide->SetTag(MOVE_TAG);
    node->RunAction(slide);
}

void CCardChan::SetRing(float p) {
    ring_ = p;
    if (ringWidget_.IsCreated()) {
        ringWidget_.SetTimerPercent(p);
        ringWidget_.SetVisible(p > 0);
    }
}
