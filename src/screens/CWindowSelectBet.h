#pragma once
// The bet picker: a slider over the offered amounts. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include <functional>
#include <vector>
#include "ui/CWindow.h"

class CWindowSelectBet : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Shows the picker over `amounts` (at least one); OK stores the chosen amount and runs `onOk`.
    void SetBetList(const std::vector<double>& amounts, std::function<void()> onOk);
    // The amount chosen by the last OK; 0 from SetBetList until then.
    double GetChosenAmount() const { return chosen_; }

private:
    std::function<void()> onOk_;
    double chosen_ = 0;
};
