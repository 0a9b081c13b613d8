/*
 * Keeps the thumb, the amount label and the level number in step. SetLevel changes them from code,
 * and OnPercentChanged does so after the player moves the thumb, snapping it to the nearest level.
 * Load must come before SetLevelList, which hooks the callback to the engine slider Load made.
 */
#include "ui/CSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Slider.h"
#include "util/Helpers.h"

namespace {
constexpr int kLabelY = -55;

// The whole part of an amount as digits. Bet amounts pass 2^31, so no 32-bit conversion is made (it
// would show a wrapped or undefined number).
std::string WholeAmount(double amount) {
    if (!std::isfinite(amount)) {
        return "0";
    }
    // The format rounds, so the fraction is cut first: 1.9 gives 1. Cutting -0.4 leaves a negative
    // zero, which would print as -0, so zero is replaced.
    const double whole = std::trunc(amount);
    return e::Format("%.0f", whole == 0 ? 0.0 : whole);
}

}  // namespace

CSlider::~CSlider() {
    if (engine::Slider* slider = GetEngineSlider()) {
        slider->onPercentChanged = nullptr;
    }
}

engine::Slider* CSlider::GetEngineSlider() const {
    return dynamic_cast<engine::Slider*>(GetEngineNode());
}

void CSlider::Load(const std::string& bar, const std::string& thumb, int textSize, float scale) {
    engine::RefPtr<engine::Slider> slider = engine::Slider::Create(bar, thumb);
    if (slider) {
        SetEngineNode(slider);
    } else {
        // On a plain node the amounts are still stored, but there is no thumb to move and no
        // callback.
        Create();
    }
    scale_ = scale;
    SetScale(scale);
    SetAnchorPointCenter();
    step_ = 100.0f;
    label_.Create(textSize, 0, 2, 0, 2, 0xffffff);
    label_.Move(0, kLabelY);
    AddChild(&label_);
}

// Rounds to the nearest level: 40 percent with a step of 25 is 1.6, so level 2. A step of zero or
// less gives level 0.
int CSlider::SnapLevel(float percent, float step) {
    return step > 0 ? static_cast<int>(std::lround(percent / step)) : 0;
}

void CSlider::SetLevelList(const std::vector<double>& levels, CText* mirror) {
    level = 0;
    label_.Move(0, kLabelY);
    // Both ends are levels, so five amounts have four steps of 25 percent.
    step_ = levels.size() > 1 ? 100.0f / static_cast<float>(levels.size() - 1) : 100.0f;
    levels_ = levels;
    mirror_ = mirror != nullptr ? *mirror : CText();
    // An empty list shows nothing and has nothing to read.
    label_.SetText(levels_.empty() ? std::string() : WholeAmount(levels_[0]));
    engine::Slider* slider = GetEngineSlider();
    if (slider == nullptr) {
        return;
    }
    slider->SetPercent(levels_.size() == 1 ? 100 : 0);
    slider->onPercentChanged = [this](engine::Slider&) { OnPercentChanged(); };
}

void CSlider::PlaceLabel(float percent) {
    const float width = IsCreated() ? GetEngineNode()->GetContentSize().width : 0.0f;
    // On a slider 300 wide, 50 percent puts the label at x 150; its height is kept.
    label_.Move(static_cast<int>(percent * (width / 100)), label_.GetY());
}

void CSlider::SetLevel(int i) {
    if (i < 0 || static_cast<size_t>(i) >= levels_.size()) {
        return;
    }
    const float percent = i * step_;
    if (engine::Slider* slider = GetEngineSlider()) {
        // The engine takes whole percents. With four amounts level 1 is 33.3, cut to 33, which
        // still snaps back to level 1.
        slider->SetPercent(static_cast<int>(percent));
    }
    PlaceLabel(percent);
    label_.SetText(e::GetFrendlyNumber(levels_[static_cast<size_t>(i)]));
    level = i;
}

void CSlider::OnPercentChanged() {
    engine::Slider* slider = GetEngineSlider();
    if (slider == nullptr) {
        return;
    }
    int i = SnapLevel(static_cast<float>(slider->GetPercent()), step_);
    // With fewer than two amounts there is nothing to choose, so the thumb is put back at 100
    // percent.
    if (levels_.size() < 2) {
        slider->SetPercent(static_cast<int>(step_));
        i = 0;
    } else {
        i = std::min(std::max(i, 0), static_cast<int>(levels_.size()) - 1);
        slider->SetPercent(static_cast<int>(i * step_));
    }
    // Read back from the slider, so the label follows the snapped thumb.
    PlaceLabel(static_cast<float>(slider->GetPercent()));
    if (!levels_.empty()) {
        const std::string text = e::GetFrendlyNumber(levels_[static_cast<size_t>(i)]);
        label_.SetText(text);
        mirror_.SetText(text);  // nothing happens without a mirror
    }
    level = i;
}
