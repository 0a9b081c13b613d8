#pragma once
// The bet picker: a slider over the offered amounts with plus and minus buttons; OK stores the chosen
// amount and runs the caller's callback. The betting and Xoc Dia tables open it with SetBetList and
// read the chosen amount (and the slider) when the callback runs.

#include <functional>
#include <vector>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CSlider.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowSelectBet : public CWindow {
public:
    void Create();
    void InitLang();
    // Shows the picker over `amounts` (at least one); OK stores the chosen amount and runs `onOk`.
    void SetBetList(const std::vector<double>& amounts, std::function<void()> onOk);
    void OnClickButton(CButton* button) override;

    // The amount chosen by the last OK; 0 from SetBetList until then.
    double GetChosenAmount() const { return chosen_; }
    CSlider& GetSlider() { return slider_; }
    CText& GetValueText() { return value_; }
    CButton& GetPlusButton() { return plus_; }
    CButton& GetMinusButton() { return minus_; }
    CButton& GetOkButton() { return ok_; }

private:
    std::function<void()> onOk_;
    double chosen_ = 0;
    CBox panel_;
    CImage money_;
    CButton plus_;
    CButton minus_;
    CButton ok_;
    CSlider slider_;
    CText value_;
};
