#pragma once
// How wide text is and how far apart its lines are, for TrueType and system-font labels.
//
// The default metrics are fixed and deterministic so that headless layout and tests do not depend on a
// font: every character advances half the font size and lines are one font size apart. The desktop
// build installs metrics measured with SDL2_ttf before it launches the application.

#include <memory>
#include <string>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Width in pixels of the UTF-8 `text` on one line in font `fontFile` (a resource path or a system
    // font name) at `fontSize` pixels.
    virtual float MeasureWidth(const std::string& fontFile, float fontSize,
                               const std::string& text) const = 0;
    // Distance in pixels between two lines' tops.
    virtual float LineHeight(const std::string& fontFile, float fontSize) const = 0;
};

class FixedTextMetrics : public TextMetrics {
public:
    float MeasureWidth(const std::string& fontFile, float fontSize, const std::string& text) const override;
    float LineHeight(const std::string& fontFile, float fontSize) const override;
};

// The metrics labels use; null restores the fixed ones. Labels made earlier lay out again on their next
// change (or Label::Relayout).
void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);
const TextMetrics& GetTextMetrics();

}  // namespace engine
