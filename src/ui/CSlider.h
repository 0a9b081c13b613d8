#pragma once
// A slider over the engine's slider that snaps to a list of amounts and shows the chosen amount above
// its thumb (the bet picker). An optional text elsewhere mirrors the choice: the slider keeps its own
// wrapper of that text's label, so the text widget may die first (its label, if still shown, goes on
// mirroring).

#include <string>
#include <vector>

#include "ui/CNode.h"
#include "ui/CText.h"

namespace engine {
class Slider;
}

class CSlider : public CNode {
public:
    int level = 0;

    CSlider() = default;
    // The engine slider may outlive this wrapper in the scene: its callback is unhooked first.
    ~CSlider() override;
    CSlider(const CSlider&) = delete;
    CSlider& operator=(const CSlider&) = delete;

    // The bar and thumb pictures, the label's text size (not scaled) and the slider's scale.
    void Load(const std::string& bar, const std::string& thumb, int textSize, float scale);
    // The amounts to choose from; the first is chosen. The label `mirror` shows now (may be null)
    // shows each later choice.
    void SetLevelList(const std::vector<double>& levels, CText* mirror = nullptr);
    // Chooses amount i; an index outside the list changes nothing.
    void SetLevel(int i);

    // The level a thumb at `percent` snaps to, with `step` percent per level.
    static int SnapLevel(float percent, float step);

    float GetStep() const { return step_; }
    const std::vector<double>& GetLevels() const { return levels_; }
    CText& GetValueLabel() { return label_; }
    engine::Slider* GetEngineSlider() const;
    // What the slider does when the player moves its thumb (the engine calls it).
    void OnPercentChanged();

private:
    void PlaceLabel(float percent);

    float scale_ = 1.0f;
    float step_ = 100.0f;
    CText label_;
    CText mirror_;  // a second wrapper of the mirror's label, so no pointer to the text is kept
    std::vector<double> levels_;
};
