/*
 * Draws one card and turns touches into taps and drags. Load builds the back with three hidden
 * pictures on it, FlipCard reveals them halfway through its turn, and Reset hides them again for
 * the next game. The shared content flag decides whether the pictures show, while faceUp_ records
 * that a flip has been started. A touch counts from an accepted OnTouchBegin, which sets state to
 * 1, until the release or a cancelling move sets it to 0.
 */
#include "games/shedding/CCardTLMN.h"

#include <algorithm>

#include "games/shedding/rules/ShedCard.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/SpriteFrameCache.h"
#include "util/CSpriteNames.h"

namespace {

engine::SpriteFrame* Frame(const std::string& name) {
    return engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name);
}

// How much the content grows while pressed, when a card has press feedback on.
constexpr float kPressGrowth = 0.3f;
// The camera turn of each half of the flip.
constexpr float kOrbitRadius = 0.5f;

}  // namespace

CCardTLMN::Pictures CCardTLMN::PicturesOf(int code) {
    const long c = std::clamp<long>(code, shedding::kLowestCode, shedding::kHighestCode);
    int value = shedding::RankValue(c);
    // Ranks 14 and 15 are the ace and the two, which the sprite names count as 1 and 2: code 54
    // has rank 14, so it becomes value 1 with suit 54 mod 4 = 2.
    if (value > 13) {
        value -= 13;
    }
    return PicturesOfValue(value, static_cast<int>(c % 4));
}

CCardTLMN::Pictures CCardTLMN::PicturesOfValue(int value, int suit) {
    Pictures p;
    p.rank = sprite::CardValueFrame(value, suit);
    p.smallSuit = sprite::CardSmallSuitFrame(suit);
    p.centre = sprite::CardCentreFrame(value, suit);
    // Values 11 to 13, the jack, queen and king, place their centre picture at a different offset.
    if (value > 10) {
        p.centreX = 49;
        p.centreY = -65;
    }
    return p;
}

// ---- building

void CCardTLMN::Load(int code, float scale) {
    dragged_ = false;
    *contentShown_ = false;
    draggable = false;
    faceUp_ = false;
    LoadFromSpriteFrame(Frame(BACK), scale);
    pressEffect = false;
    // Kept apart from the current scale so that Reset can return to it after the card has been
    // scaled.
    baseScale_ = scale;
    scaleX_ = scale;
    scaleY_ = scale;
    number_ = code;
    LoadPictures(code);
    ShowContent();
}

// Also runs on a card that already has pictures, so each one is taken off the face before it is
// loaded and added again. The names come from the virtual FacePictures, which lets a derived card
// use its own pictures with the same layout.
void CCardTLMN::LoadPictures(int code) {
    const Pictures p = FacePictures(code);
    CImage& face = GetNormalImage();
    struct Part {
        CImage* image;
        const std::string* name;
        int x, y;
    };
    for (const Part& part :
         {Part{&rank_, &p.rank, p.rankX, p.rankY}, Part{&smallSuit_, &p.smallSuit, p.smallX, p.smallY},
          Part{&centre_, &p.centre, p.centreX, p.centreY}}) {
        if (part.image->IsCreated()) {
            face.RemoveChild(part.image);
        }
        part.image->LoadWithSpriteFrame(Frame(*part.name));
        part.image->Move(part.x, part.y);
        face.AddChild(part.image);
    }
}

void CCardTLMN::ChangeCard(int code) {
    // An unbuilt card keeps its old number too, so number and pictures change together here;
    // SetCardNumber changes the number alone.
    if (!IsCreated()) {
        return;
    }
    number_ = code;
    LoadPictures(code);
    ShowContent();
}

void CCardTLMN::ShowContent() {
    for (CImage* image : {&rank_, &smallSuit_, &centre_}) {
        image->SetVisible(*contentShown_);
    }
}

// ---- flip and slide

void CCardTLMN::FlipCard(float halfSeconds) {
    if (faceUp_ || !IsCreated()) {
        return;
    }
    // Set before the action runs, so a second call during the turn does nothing. Only Load or
    // Reset allows another flip.
    faceUp_ = true;
    // The callback works on copies of the wrappers, which drive the same engine nodes.
    CImage face = GetNormalImage();
    CImage rank = rank_;
    CImage smallSuit = smallSuit_;
    CImage centre = centre_;
    std::shared_ptr<bool> shown = contentShown_;
    auto turnToFront = engine::CallFunc::Create([face, rank, smallSuit, centre, shown]() mutable {
        *shown = true;
        face.SetImageFrame(Frame(FRONT));
        for (CImage* image : {&rank, &smallSuit, &centre}) {
            image->SetVisible(true);
        }
    });
    // The first half turns from 0 to 90 degrees, where the card is edge-on and the swap to the
    // front cannot be seen. The second starts at 270 and turns 90 more to end flat at 360. The
    // whole flip takes twice halfSeconds, 0.4 s for halves of 0.2 s.
    RunAction(engine::Sequence::Create(
        {engine::OrbitCamera::Create(halfSeconds, kOrbitRadius, 0, 0, 90, 0, 0), turnToFront,
         engine::OrbitCamera::Create(halfSeconds, kOrbitRadius, 0, 270, 90, 0, 0)}));
}

void CCardTLMN::Reset() {
    *contentShown_ = false;
    // The flags are cleared before the check, so a card that is not built is reset as well. The
    // managers' own flags, such as selected and played, are left for them to clear.
    faceUp_ = false;
    if (!IsCreated()) {
        return;
    }
    CImage& face = GetNormalImage();
    face.SetImageFrame(Frame(BACK));
    CButton::SetScale(baseScale_, baseScale_);
    ShowContent();
    if (GetZOrder() != 0) {
        SetZOrder(0);
    }
}

void CCardTLMN::CardMove(int x, int y, float seconds, float delay) {
    engine::Node* node = GetEngineNode();
    if (node == nullptr) {
        return;
    }
    node->StopActionByTag(MOVE_TAG);
    // The stored position is the target from this moment on, even while the delay and the slide
    // are still running.
    x_ = x;
    y_ = y;
    auto slide = engine::Sequence::Create(
        {engine::DelayTime::Create(delay),
         engine::MoveTo::Create(seconds, engine::Vec2(static_cast<float>(x), static_cast<float>(-y)))});
    slide->SetTag(MOVE_TAG);
    // The engine's y axis points up and the widget's points down, hence the negated y in the
    // target. The tag on the sequence is what lets the next slide or a drag find and stop it.
    node->RunAction(slide);
}

// ---- touches

void CCardTLMN::PressFeedback(bool pressed) {
    if (pressEffect) {
        const float s = pressed ? 1.0f + kPressGrowth : 1.0f;
        // Scales the content, not the card itself, so the base scale stays untouched. The factor
        // is 1.3 while pressed and 1 after.
        GetContent().CNode::SetScale(s, s);
    }
}

bool CCardTLMN::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (repeat && !acceptRepeat) {
        return false;
    }
    if (!IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    PressFeedback(true);
    // Remembers the finger, so that moves and releases of other fingers are ignored until this
    // press ends.
    touchId = id;
    state = 1;
    return true;
}

void CCardTLMN::OnTouchMove(int id, float x, float y) {
    if (state != 1 || id != touchId) {
        return;
    }
    // With cancelOnMove the first move ends the press, and the later release then reports no tap.
    if (cancelOnMove) {
        PressFeedback(false);
        state = 0;
        return;
    }
    if (IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        PressFeedback(true);
    } else {
        GetContent().Move(0, 0);
    }
    if (draggable) {
        dragged_ = true;
        SetZOrder(DRAG_Z);
        if (engine::Node* node = GetEngineNode()) {
            // An unfinished slide would go on setting the position and pull the card away from the
            // finger.
            node->StopActionByTag(MOVE_TAG);
        }
        Move(static_cast<int>(x), static_cast<int>(y));
    }
}

void CCardTLMN::OnTouchEnd(int id, float x, float y, bool repeat) {
    if (state != 1 || id != touchId || (repeat && !acceptRepeat)) {
        return;
    }
    PressFeedback(false);
    state = 0;
    // The report comes first: the listener reads the dragged flag to tell a drop from a tap. The flag
    // goes with every release, so a drag never turns the next tap into a drop.
    const bool reports = clickWhenDisabled || GetEnable();
    // A release outside the card reports nothing, but still ends the press and clears the dragged
    // flag. A disabled card reports only when clickWhenDisabled is set.
    if (reports && IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        if (IEventHandle* listener = Listener()) {
            listener->OnClickButton(this);
        }
    }
    dragged_ = false;
}
