/*
 * Turns a text, a font and optional width and height limits into placed lines. Setters that affect
 * geometry store their value and call Layout, which breaks the text with LayoutText, measures the
 * runs through Measure, and rebuilds lines_ and the content size. Measure and GetLineHeight pick
 * the bitmap font or the shared text metrics by fontType_, so the font fields must be right before
 * Layout runs. Letter colours do not take part in layout; they are kept by character index.
 */
#include "platform/engine/Label.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/Utf8.h"

namespace engine {

Label::Label(FontType type, const std::string& fontFile, float fontSize)
    : fontType_(type), fontFile_(fontFile), fontSize_(fontSize) {
    SetAnchorPoint({0.5f, 0.5f});
}

RefPtr<Label> Label::CreateWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    RefPtr<Label> label = Make<Label>(FontType::TTF, fontFile, fontSize);
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->dimensions_ = dimensions;
    label->SetString(text);
    label->Layout();
    return label;
}

RefPtr<Label> Label::CreateWithSystemFont(const std::string& text, const std::string& fontName,
                                          float fontSize, const Size& dimensions, TextHAlignment hAlignment,
                                          TextVAlignment vAlignment) {
    RefPtr<Label> label = CreateWithTTF(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    // Needs no new layout: Measure and GetLineHeight treat every type except BMFont alike and pass
    // the font name to the text metrics.
    label->fontType_ = FontType::System;
    return label;
}

RefPtr<Label> Label::CreateWithBMFont(const std::string& fntFile, const std::string& text,
                                      TextHAlignment hAlignment, float maxLineWidth) {
    const RefPtr<BitmapFont> font = BitmapFont::Get(fntFile);
    if (!font) {
        Log("Label::CreateWithBMFont - bitmap font %s not loaded", fntFile.c_str());
        return nullptr;
    }
    // Size 0 makes GetBitmapFontScale answer 1, so the glyphs keep the font's own size.
    RefPtr<Label> label = Make<Label>(FontType::BMFont, fntFile, 0.0f);
    // Must be set before SetString, which lays out at once: without a font, all widths and the
    // line height would be 0.
    label->bitmapFont_ = font;
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = maxLineWidth;
    label->SetString(text);
    label->Layout();
    return label;
}

void Label::SetString(const std::string& text) {
    // A new label already has an empty text, so the check on lines_ lets a first SetString("")
    // reach Layout. Setting the same text again also keeps the letter colours.
    if (text == text_ && !lines_.empty()) {
        return;
    }
    text_ = text;
    letterCount_ = CountUtf8(text_);
    letterColors_.clear();
    Layout();
}

bool Label::SetLetterColor(int index, const Color3B& color) {
    if (index < 0 || static_cast<size_t>(index) >= letterCount_) {
        return false;
    }
    letterColors_[static_cast<size_t>(index)] = color;
    return true;
}

void Label::SetAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    Layout();
}

void Label::SetDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    Layout();
}

void Label::SetMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.0f, width);
    Layout();
}

void Label::SetLineBreakWithoutSpace(bool anywhere) {
    breakAnywhere_ = anywhere;
    Layout();
}

void Label::SetTTFConfig(const std::string& fontFile, float fontSize) {
    // Only a bitmap label changes type; a system font label stays one and just takes the new name
    // and size.
    if (fontType_ == FontType::BMFont) {
        bitmapFont_.reset();
        fontType_ = FontType::TTF;
    }
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    Layout();
}

void Label::SetSystemFontSize(float fontSize) {
    fontSize_ = fontSize;
    Layout();
}

void Label::SetBMFontSize(float fontSize) {
    fontSize_ = std::max(0.0f, fontSize);
    Layout();
}

bool Label::SetBMFontFilePath(const std::string& fntFile) {
    const RefPtr<BitmapFont> font = BitmapFont::Get(fntFile);
    if (!font) {
        Log("Label::SetBMFontFilePath - bitmap font %s not loaded", fntFile.c_str());
        return false;
    }
    // Reached only once the font is loaded, so a failure leaves the label as it was. fontSize_ is
    // kept: a label of size 24 given a font of size 48 draws at scale 0.5.
    bitmapFont_ = font;
    fontType_ = FontType::BMFont;
    fontFile_ = fntFile;
    Layout();
    return true;
}

// Size 24 with a font of size 32 gives 0.75. The checks also keep a font size of 0 out of the
// division.
float Label::GetBitmapFontScale() const {
    if (!bitmapFont_ || fontSize_ <= 0 || bitmapFont_->GetFontSize() <= 0) {
        return 1;
    }
    return fontSize_ / bitmapFont_->GetFontSize();
}

float Label::GetLineHeight() const {
    if (fontType_ == FontType::BMFont) {
        return bitmapFont_ ? bitmapFont_->GetLineHeight() * GetBitmapFontScale() : 0;
    }
    return GetTextMetrics().LineHeight(fontFile_, fontSize_);
}

float Label::Measure(const std::string& text) const {
    if (fontType_ == FontType::BMFont) {
        return bitmapFont_ ? bitmapFont_->MeasureWidth(text, GetBitmapFontScale()) : 0;
    }
    return GetTextMetrics().MeasureWidth(fontFile_, fontSize_, text);
}

void Label::Layout() {
    // A box width takes precedence over maxLineWidth_. The latter only wraps: the content then
    // stays as wide as the widest line.
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const LineBreak mode = wrapWidth <= 0   ? LineBreak::None
                           : breakAnywhere_ ? LineBreak::Anywhere
                                            : LineBreak::AtSpaces;
    const std::vector<LayoutLine> laid =
        LayoutText(text_, wrapWidth, mode, [this](const std::string& run) { return Measure(run); });
    const float lineHeight = GetLineHeight();
    float widest = 0;
    for (const auto& line : laid) {
        widest = std::max(widest, line.width);
    }
    const float textHeight = lineHeight * static_cast<float>(laid.size());
    const Size content(dimensions_.width > 0 ? dimensions_.width : widest,
                       dimensions_.height > 0 ? dimensions_.height : textHeight);
    // The top edge of the first line, with y pointing up. For a height of 100 and three lines of
    // 20, Top gives 100, Center (100 + 60) / 2 = 80 and Bottom 60. With a height of 40, Center
    // gives 50, so the text overflows by 10 at both ends.
    float top = content.height;
    if (vAlignment_ == TextVAlignment::Center) {
        top = (content.height + textHeight) / 2;
    } else if (vAlignment_ == TextVAlignment::Bottom) {
        top = textHeight;
    }
    lines_.clear();
    for (size_t i = 0; i < laid.size(); ++i) {
        LabelLine line;
        line.text = laid[i].text;
        line.firstLetter = laid[i].firstLetter;
        line.letterCount = laid[i].letterCount;
        line.width = laid[i].width;
        line.height = lineHeight;
        line.top = top - lineHeight * static_cast<float>(i);
        // For a content width of 200 and a line of 120, Left gives 0, Right 80 and Center 40.
        line.x = hAlignment_ == TextHAlignment::Left    ? 0
                 : hAlignment_ == TextHAlignment::Right ? content.width - line.width
                                                        : (content.width - line.width) / 2;
        lines_.push_back(std::move(line));
    }
    SetContentSize(content);
}

}  // namespace engine
