#pragma once
// A progress widget: either a horizontal bar (a border picture and a fill of two caps and a one-pixel
// strip stretched between them), or a radial countdown ring that changes colour as time runs out.
// SetTime runs a countdown that OnUpdate advances; when it ends the widget reports OnProgressDone.

#include <cstdint>
#include <string>

#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CProgress : public CFrame {
public:
    CProgress() = default;
    ~CProgress() override = default;
    // A frame, so never copied.
    CProgress(const CProgress&) = delete;
    CProgress& operator=(const CProgress&) = delete;

    // A radial ring over the picture `file`, scaled, sweeping counter-clockwise, with a centred label.
    void LoadProgressTimer(const std::string& file, int textSize, float scale);
    // Tints the ring by the time left and fills it to p percent: green from 70, yellow from 50,
    // orange from 20, red below.
    void SetTimerPercent(float p);
    // The ring's filled share, 0 to 100 (0 for a bar).
    float GetTimerPercent() const;
    // A bar from "<base>_border.png" (stretched to targetWidth when it is not 0) with the fill cut from
    // "<base>_bar.png"; alignment 0 centres it on the position, 1 puts its left end there, 2 its right.
    void LoadHorizontal(const char* base, bool withFill, int capWidth, int targetWidth, int textSize,
                        int align, int reverse, float scale);
    // As LoadHorizontal with "<base>_bg.png" and the fill from "<base>.png"; sized to the background.
    void Load(const char* base, bool withFill, int capWidth, int targetWidth, int textSize, int align,
              int reverse, float scale);
    // The bar's fill: hidden at 0 or less, full from 100.
    void SetPercent(float p);
    void SetText(const std::string& text);
    // Fill v of m (0 when m is 0); with `show` the label shows v.
    void SetValue(float v, float m, bool show);
    // Starts a countdown of `total` milliseconds of which `elapsed` have passed.
    void SetTime(long long total, long long elapsed);
    long long GetRemainTime() const;
    void OnUpdate(float dt);
    // Stops the countdown and hides the widget.
    void Hide();

    bool IsRunning() const { return running_; }
    CImage& GetBackground() { return background_; }
    CImage& GetLeftCap() { return leftCap_; }
    CImage& GetMiddle() { return middle_; }
    CImage& GetRightCap() { return rightCap_; }
    CText& GetLabel() { return label_; }

private:
    void LoadBar(const std::string& border, const std::string& fill, bool stretch, bool withFill,
                 int capWidth, int targetWidth, int textSize, int align, float scale);
    // The fill of either form: the ring's sweep or the bar's strip.
    void Fill(float p);
    bool IsRing() const;

    bool reverse_ = false;
    bool running_ = false;
    int64_t total_ = -1;
    int64_t elapsed_ = 0;
    CText label_;
    CImage background_;
    CImage leftCap_;
    CImage rightCap_;
    CImage middle_;
};
