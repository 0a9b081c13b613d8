#pragma once
// One playing card of the shedding tables: a back and a front from the card sprite sheet, a flip with
// a turn of the camera, a timed slide, a tap that selects it and a drag that reorders the hand. The
// table view holds one widget per card code, created at start-up and reused for every game; the
// manager decides where a card goes and what its flags are, the widget only draws, moves and reports
// taps (OnClickButton to its listener, the stage).
//
// The face is the button's own image ("card_back.png" until the first flip, then "card_front.png");
// the rank mark, the small suit mark and the centre picture are children of the face, hidden until
// the front shows. The flip's midpoint is an engine callback; it holds copies of the picture wrappers
// and the shared content flag, never the widget, so a callback that outlives a copy stays harmless.

#include <memory>
#include <string>

#include "ui/CButton.h"
#include "ui/CImage.h"

class CCardTLMN : public CButton {
public:
    // The tag of the slide action: a new slide replaces an unfinished one.
    static constexpr int MOVE_TAG = 0;
    // z-order of a card that follows a finger.
    static constexpr int DRAG_Z = 100;

    // The three pictures of a card code and their offsets inside the face (the face's own units,
    // from its top-left corner with y down, as CNode::Move takes them).
    struct Pictures {
        std::string rank;
        std::string smallSuit;
        std::string centre;
        int rankX = 20, rankY = -115;
        int smallX = 20, smallY = -80;
        int centreX = 55, centreY = -45;
    };
    // Suit = code mod 4 (0 and 3 red, 1 and 2 black); rank value ceil(code / 4) less 13 above 13 (the
    // ace 1, the two 2). A code outside 9..60 names the pictures of the nearest card.
    static Pictures PicturesOf(int code);
    // The pictures of a card of value 1 (ace) to 13 (king) and suit class 0 to 3.
    static Pictures PicturesOfValue(int value, int suit);

    // The flags the managers set and read.
    int played = 0;           // 1 once the local player has played the card, 0 at the deal
    bool selectable = false;  // a tap selects or unselects it
    bool selected = false;    // raised in the hand
    bool draggable = false;   // a move of the pressing finger drags it

    CCardTLMN() = default;
    ~CCardTLMN() override = default;
    CCardTLMN(const CCardTLMN&) = default;
    CCardTLMN& operator=(const CCardTLMN&) = default;

    // Builds the card face down at `scale`, press feedback off.
    void Load(int code, float scale);
    // Another code's pictures, shown as the content flag says.
    void ChangeCard(int code);
    void SetCardNumber(int code) { number_ = code; }
    int GetCardNumber() const { return number_; }
    // Shows or hides the three pictures according to the content flag.
    void ShowContent();
    // Turns the card face up in two halves of `halfSeconds`; nothing when a flip has been started.
    void FlipCard(float halfSeconds);
    // Face down again, at the base scale and z-order 0.
    void Reset();
    // Slides to (x, y) in `seconds` after `delay`.
    void CardMove(int x, int y, float seconds, float delay);

    bool IsFaceUp() const { return faceUp_; }
    bool IsContentShown() const { return *contentShown_; }
    bool IsDragged() const { return dragged_; }
    float GetBaseScale() const { return baseScale_; }
    // The pictures' names now, for tests and the picture checks.
    std::string GetFaceFrame() const { return *contentShown_ ? FRONT : BACK; }
    CImage& GetRankImage() { return rank_; }
    CImage& GetSmallSuitImage() { return smallSuit_; }
    CImage& GetCentreImage() { return centre_; }

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;

protected:
    static constexpr const char* BACK = "card_back.png";
    static constexpr const char* FRONT = "card_front.png";

    // The pictures of `code` on this card: the shedding tables' codes and suits; a table with its own
    // codes or suit pictures replaces it.
    virtual Pictures FacePictures(int code) const { return PicturesOf(code); }
    void LoadPictures(int code);
    void PressFeedback(bool pressed);

    int number_ = 0;
    bool dragged_ = false;
    float baseScale_ = 1.0f;
    std::shared_ptr<bool> contentShown_ = std::make_shared<bool>(false);
    bool faceUp_ = false;
    CImage smallSuit_;
    CImage centre_;
    CImage rank_;
};

// The Sam table's card: the same widget, whose flip always takes two halves of 0.2 s.
class CCardSam : public CCardTLMN {
public:
    static constexpr float FLIP_HALF_SECONDS = 0.2f;
    void FlipCard() { CCardTLMN::FlipCard(FLIP_HALF_SECONDS); }
    // Another code's pictures, named as the load names them (the red suits "..._red.png").
    void ChangeCard(int code) { CCardTLMN::ChangeCard(code); }
};
