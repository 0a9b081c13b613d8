/*
 * Offers two cards and reports the index of the first one tapped to the listener given to Open.
 * The order is Open, then SetCard: Open empties both cards and blocks taps until SetCard has
 * supplied the codes. The listener is dropped by the first choice, by Close and by any hiding
 * through SetVisible, so it cannot outlive one opening.
 */
#include "games/betting/CWindowXiToSelectCard.h"

#include <utility>

#include "util/Layout.h"

namespace {

constexpr const char* kBarBase = "gui/image_loading";

}  // namespace

void CWindowXiToSelectCard::Create() {
    const float g = c::GUI_SCALE;
    const int w = c::Scaled(600);
    CWindow::Create(w, c::Scaled(500), nullptr, g, true, true, true, false, false, false);
    const int xs[2] = {c::Scaled(200), c::Scaled(400)};
    for (int i = 0; i < 2; ++i) {
        cards_[i].Load(9 + i, 1.5f * g);
        cards_[i].SetAnchorPointCenter();
        cards_[i].Move(xs[i], c::Scaled(280));
        cards_[i].SetVisible(false);
        AddChild(&cards_[i]);
    }
    bar_.LoadHorizontal(kBarBase, true, c::Scaled(10), 0, 20, 0, 0, 0.9f * g);
    bar_.Move(w / 2, c::Scaled(450));
    AddChild(&bar_);
    SetTimePercent(FULL_PERCENT);
}

void CWindowXiToSelectCard::InitLang() {
    SetTitle("CHỌN LÁ BÀI");
}

void CWindowXiToSelectCard::Open(std::function<void(int)> onChoice) {
    onChoice_ = std::move(onChoice);
    // A tap before the cards arrive is ignored and does not use up the listener.
    hasCards_ = false;
    for (CCardXiTo& card : cards_) {
        card.SetCardNumber(CBettingCard::NO_CARD);
    }
    SetTimePercent(FULL_PERCENT);
    Show();
}

void CWindowXiToSelectCard::SetCard(int first, int second) {
    const int codes[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        // Set face down first, so that the flip starts from the back and ends on the new code.
        cards_[i].SetCardNumber(CBettingCard::FACE_DOWN);
        cards_[i].ChangeCard(codes[i]);
        cards_[i].FlipCard();
    }
    hasCards_ = true;
}

void CWindowXiToSelectCard::SetTimePercent(float percent) {
    // Negative values become 0, but there is no upper limit. The value is kept even when the bar
    // is not built yet.
    percent_ = percent > 0 ? percent : 0;
    if (bar_.IsCreated()) {
        bar_.SetPercent(percent_);
    }
}

void CWindowXiToSelectCard::Close() {
    onChoice_ = nullptr;
    SetVisible(false);
}

void CWindowXiToSelectCard::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    const int index = button == &cards_[0] ? 0 : (button == &cards_[1] ? 1 : -1);
    if (index < 0 || !hasCards_ || !onChoice_) {
        return;
    }
    // The first tap chooses; the listener goes with it, so no second choice is ever reported.
    std::function<void(int)> choose = std::move(onChoice_);
    // A moved-from std::function has no specified value, so it is emptied explicitly for the test
    // above to work on the next tap.
    onChoice_ = nullptr;
    // Called through the local copy, so the listener may call Close or Open without destroying the
    // function that is running.
    choose(index);
}

void CWindowXiToSelectCard::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (!visible) {
        onChoice_ = nullptr;
    }
}
