#pragma once
// One Chan card: the card's picture as a button, with a timer ring that shows the turn's time on the
// card lying face up. The stage holds one widget per card id (0..99) and a spare; they are built at
// start-up and reused for every hand. The widget draws, moves and reports taps (OnClickButton to its
// listener, the stage); the manager decides where a card goes, whether it may be selected, and keeps
// only one card of the hand selected.
//
// A card has a home place (where the fan or a pile put it); a selected card stands 40 s out of its home
// along its own rotation.

#include "games/chan/rules/ConstantChan.h"
#include "ui/CButton.h"
#include "ui/CProgress.h"

class CCardChan : public CButton {
public:
    // The tag of the slide action: a new slide replaces an unfinished one.
    static constexpr int MOVE_TAG = 7;

    bool selectable = false;  // a tap toggles its selection

    CCardChan() = default;
    ~CCardChan() override = default;
    CCardChan(const CCardChan&) = delete;
    CCardChan& operator=(const CCardChan&) = delete;

    // Builds the card of `id` at `scale` with its ring at 0 percent; press feedback off.
    void Load(int id, float scale);
    // Another id (face down for anything outside 0..99): the kind's picture at the stored scale.
    void SetCardId(int id);
    int GetCardId() const { return id_; }
    ConstantChan::CARD_NAME GetName() const { return kind_; }
    int GetCardValue() const { return number_; }
    void SetCardValue(int n) { number_ = n; }
    float GetBaseScale() const { return scale_; }

    bool WasSelected() const { return selected_; }
    // Moves a selectable card out of its home (or back); the flag is stored either way.
    void SetSelected(bool selected);

    // The card's home: placed there at once, unselected offset applied when selected.
    void Place(int x, int y, float rotation);
    // Records (x, y) as home and slides there in `seconds` after `delay`, shown when it starts.
    void CardMove(int x, int y, float seconds, float delay);
    int GetHomeX() const { return homeX_; }
    int GetHomeY() const { return homeY_; }

    // The ring at p percent (0 hides it).
    void SetRing(float p);
    float GetRing() const { return ring_; }
    CProgress& GetRingWidget() { return ringWidget_; }

private:
    void ApplyPlace();

    CProgress ringWidget_;
    int id_ = -1;
    ConstantChan::CARD_NAME kind_ = ConstantChan::CARD_NULL;
    int number_ = -1;
    float scale_ = 1.0f;
    bool selected_ = false;
    int homeX_ = 0;
    int homeY_ = 0;
    float ring_ = 0;
};
