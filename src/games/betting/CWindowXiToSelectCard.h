#pragma once
// The Xi To card choice: the own two cards face up and a countdown bar. A permanent window of the
// screen manager, built once by Create and captioned by InitLang, then shown and hidden by the Xi To
// manager, which owns the countdown (it belongs to the visit of the table) and hears the choice.
//
// A tap on a card reports its index (0 or 1) once per opening; the window then closes. The bar shows
// the share of the choice time left, 96 percent at the start.

#include <functional>

#include "games/betting/CBettingCard.h"
#include "ui/CProgress.h"
#include "ui/CWindow.h"

class CWindowXiToSelectCard : public CWindow {
public:
    static constexpr float FULL_PERCENT = 96.0f;

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Shows the window; `onChoice` hears the first tap on a card.
    void Open(std::function<void(int)> onChoice);
    // The two own codes, face up.
    void SetCard(int first, int second);
    // The bar at `percent` of its length.
    void SetTimePercent(float percent);
    // Closes the window and forgets the choice's listener.
    void Close();

    void OnClickButton(CButton* button) override;
    void SetVisible(bool visible) override;

    CCardXiTo& GetCard(int index) { return cards_[index == 0 ? 0 : 1]; }
    CProgress& GetBar() { return bar_; }
    float GetTimePercent() const { return percent_; }
    bool HasCards() const { return hasCards_; }

private:
    std::function<void(int)> onChoice_;
    CProgress bar_;
    CCardXiTo cards_[2];
    float percent_ = 0;
    bool hasCards_ = false;
};
