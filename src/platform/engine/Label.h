#pragma once
// A text label: TrueType or system font (measured through TextMetrics) or bitmap font (measured by the
// font's own metrics). The default anchor is the centre.
//
// Layout: lines break at '\n' and, when a width is set, at spaces (or anywhere with
// SetLineBreakWithoutSpace). The content size is the dimensions where given (a zero height grows with
// the lines), else the widest line by the lines' total height. Lines are aligned inside it; text taller
// than a fixed height overflows, still aligned. GetLines() gives the renderer each line's text and place.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/BitmapFont.h"
#include "platform/engine/Node.h"
#include "platform/engine/TextLayout.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct LabelLine {
    std::string text;
    size_t firstLetter = 0;  // index in the label's text, in characters (code points)
    size_t letterCount = 0;
    float x = 0;    // left edge, node space
    float top = 0;  // top edge, node space (y up)
    float width = 0;
    float height = 0;
};

class Label : public Node {
public:
    enum class FontType { TTF, System, BMFont };

    static RefPtr<Label> CreateWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);
    static RefPtr<Label> CreateWithSystemFont(const std::string& text, const std::string& fontName,
                                              float fontSize, const Size& dimensions = Size(),
                                              TextHAlignment hAlignment = TextHAlignment::Left,
                                              TextVAlignment vAlignment = TextVAlignment::Top);
    // Null (logged) when the .fnt file is missing or malformed.
    static RefPtr<Label> CreateWithBMFont(const std::string& fntFile, const std::string& text,
                                          TextHAlignment hAlignment = TextHAlignment::Left,
                                          float maxLineWidth = 0);

    NodeKind GetKind() const override { return NodeKind::Label; }

    void SetString(const std::string& text);
    const std::string& GetString() const { return text_; }
    size_t GetStringLength() const { return letterCount_; }

    // The colour of the glyphs (TrueType and system fonts); the node colour tints on top of it.
    void SetTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& GetTextColor() const { return textColor_; }
    // Colours character `index` (a code point of the text); false and no change outside the text. A new
    // text clears the letter colours.
    bool SetLetterColor(int index, const Color3B& color);
    const std::map<size_t, Color3B>& GetLetterColors() const { return letterColors_; }

    void SetAlignment(TextHAlignment h, TextVAlignment v);
    void SetHorizontalAlignment(TextHAlignment h) { SetAlignment(h, vAlignment_); }
    void SetVerticalAlignment(TextVAlignment v) { SetAlignment(hAlignment_, v); }
    TextHAlignment GetHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment GetVerticalAlignment() const { return vAlignment_; }
    // Box of the text; 0 width: no wrapping; 0 height: as tall as the lines.
    void SetDimensions(float width, float height);
    Size GetDimensions() const { return dimensions_; }
    void SetWidth(float width) { SetDimensions(width, dimensions_.height); }
    // For bitmap labels: wrap at this width without fixing the content width.
    void SetMaxLineWidth(float width);
    void SetLineBreakWithoutSpace(bool anywhere);

    FontType GetFontType() const { return fontType_; }
    // The font file (TTF, .fnt) or system font name.
    const std::string& GetFontFile() const { return fontFile_; }
    float GetFontSize() const { return fontSize_; }
    void SetTTFConfig(const std::string& fontFile, float fontSize);
    void SetSystemFontSize(float fontSize);
    // Bitmap labels: the size to draw at; glyphs scale by size / the font's own size. 0 keeps the font's.
    void SetBMFontSize(float fontSize);
    // Switches a bitmap label to another .fnt file; false (logged, font unchanged) when it cannot load.
    bool SetBMFontFilePath(const std::string& fntFile);
    const BitmapFont* GetBitmapFont() const { return bitmapFont_.get(); }
    // The factor applied to the bitmap font's glyphs.
    float GetBitmapFontScale() const;

    const std::vector<LabelLine>& GetLines() const { return lines_; }
    float GetLineHeight() const;
    // Lays out again (after new text metrics were installed).
    void Relayout() { Layout(); }

    Label(FontType type, const std::string& fontFile, float fontSize);

private:
    void Layout();
    float Measure(const std::string& text) const;

    FontType fontType_;
    std::string fontFile_;
    float fontSize_;
    RefPtr<BitmapFont> bitmapFont_;
    std::string text_;
    size_t letterCount_ = 0;
    Color4B textColor_;
    std::map<size_t, Color3B> letterColors_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size dimensions_;
    float maxLineWidth_ = 0;
    bool breakAnywhere_ = false;
    std::vector<LabelLine> lines_;
};

}  // namespace engine
