#pragma once
// The Ba Cay table's two pop-ups: the bet-information panel (CBaCayBetMenu: one row per opponent with
// the side bet "Biên" and the joined bet "Ké") and the side-bet request dialog (CCuocBienMenu: who
// asks, for how much, OK and Cancel). Both are tweened frames the stage ticks while they are visible;
// a release outside them closes them, and a press on them goes no further.

#include <string>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrameAnimate.h"
#include "ui/CText.h"

class CBaCayBetMenu : public CFrameAnimate {
public:
    static constexpr int ROWS = 4;

    void Load(int rows, float scale);
    // Shows the panel at (x, y), held inside the window, growing in.
    void Show(int x, int y);
    void AddItem(int row, const std::string& name, double bien, double ke);
    // The first row named `name` gets the amount; no such row, no change.
    void SetBien(const std::string& name, double amount);
    void SetKe(const std::string& name, double amount);
    void ClearItem();

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    CText& NameText(int row) { return names_[Row(row)]; }
    CText& BienText(int row) { return bien_[Row(row)]; }
    CText& KeText(int row) { return ke_[Row(row)]; }

private:
    static int Row(int row) { return row < 0 ? 0 : (row >= ROWS ? ROWS - 1 : row); }

    CBox background_;
    CText headers_[3];
    CText names_[ROWS];
    CText ke_[ROWS];
    CText bien_[ROWS];
    int rows_ = ROWS;
};

class CCuocBienMenu : public CFrameAnimate {
public:
    void Load(float scale);
    void Show(int x, int y);
    // A request: who asks (display name and server seat number), the rate and its amount.
    void SetData(const std::string& name, int requester, int rate, double amount);

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    int GetRequester() const { return requester_; }
    int GetRate() const { return rate_; }
    CButton& GetOkButton() { return ok_; }
    CButton& GetCancelButton() { return cancel_; }
    CText& GetNameText() { return name_; }
    CText& GetAmountText() { return amount_; }

private:
    int requester_ = 0;
    int rate_ = 0;
    CText name_;
    CText amount_;
    CButton ok_;
    CButton cancel_;
    CBox background_;
};

namespace betting {

// (x, y) moved so that a panel of `w` by `h` anchored at its left edge and half its height stays inside
// a window of `windowW` by `windowH`.
struct PanelPoint {
    int x = 0;
    int y = 0;
};
PanelPoint KeepInside(int x, int y, int w, int h, int windowW, int windowH);

}  // namespace betting
