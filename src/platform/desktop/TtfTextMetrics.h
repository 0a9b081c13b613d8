#pragma once
// Text measurement with the fonts the desktop draws with, so that labels are laid out exactly as wide
// as their glyphs come out.

#include <memory>

#include "platform/desktop/FontCache.h"
#include "platform/engine/TextMetrics.h"

namespace desktop {

class TtfTextMetrics : public engine::TextMetrics {
public:
    explicit TtfTextMetrics(std::shared_ptr<FontCache> fonts) : fonts_(std::move(fonts)) {}

    float MeasureWidth(const std::string& fontFile, float fontSize, const std::string& text) const override;
    float LineHeight(const std::string& fontFile, float fontSize) const override;

private:
    // Measuring opens fonts on first use, so the cache changes behind the const interface.
    std::shared_ptr<FontCache> fonts_;
    engine::FixedTextMetrics fixed_;  // when no font opens at all
};

}  // namespace desktop
