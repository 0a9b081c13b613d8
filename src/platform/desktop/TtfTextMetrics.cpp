/*
 * Answers layout questions from the real font, and passes them to fixed_ when the font cache
 * returns none, so labels still get a size.
 */
#include "platform/desktop/TtfTextMetrics.h"

namespace desktop {

float TtfTextMetrics::MeasureWidth(const std::string& fontFile, float fontSize,
                                   const std::string& text) const {
    TTF_Font* font = fonts_->Get(fontFile, fontSize);
    if (font == nullptr) {
        return fixed_.MeasureWidth(fontFile, fontSize, text);
    }
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return static_cast<float>(width);
}

float TtfTextMetrics::LineHeight(const std::string& fontFile, float fontSize) const {
    TTF_Font* font = fonts_->Get(fontFile, fontSize);
    if (font == nullptr) {
        return fixed_.LineHeight(fontFile, fontSize);
    }
    // This is the distance between baselines, which can differ from the glyphs' height.
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace desktop
