#pragma once
// One label: TrueType ("font/font.otf", or "font/font1.ttf" as the alternative), the engine's font-name
// label, or one of the two bitmap fonts. The alignment codes also decide where the position lies:
//   horizontal 1 left edge, 2 right edge, other values the centre;
//   vertical   1 top edge,  2 bottom edge, other values the centre.
// It takes no touches from a frame.

#include <cstdarg>
#include <string>

#include "ui/CNode.h"

namespace engine {
class Label;
}

class CText : public CNode {
public:
    // The toolkit's fonts (ui/UiAssets.def); defined beside the code so the list stays out of headers.
    static const char* const FONT_NORMAL;
    static const char* const FONT_ALTERNATIVE;
    static const char* const BMFONT_NORMAL;
    static const char* const BMFONT_EFFECT;
    // Formatted texts are cut to this many bytes, at a whole UTF-8 character.
    static constexpr size_t TEXT_LIMIT = 999;

    CText() = default;
    ~CText() override = default;
    CText(const CText&) = default;
    CText& operator=(const CText&) = default;

    // An empty label of `size`: kinds 0 and 1 through the font-name label, others TrueType.
    void Create(int size, int hAlign = 0, int vAlign = 0, int alternativeFont = 0, int kind = 2,
                int color = 0xffffff);
    // A bitmap-font label: "font/font_effect.fnt" for kind 3, else "font/font.fnt"; centre anchor.
    void CreateWithBMFont(int size, int hAlign, int kind);
    // Switches a bitmap label's font: kind 2 or 3; any other kind gives an empty font path.
    void SetBMFFilePath(int kind);

    // Plain text, shown as it stands: names, chat and mail from the server go here.
    void SetText(const std::string& text);
    // Plain text too: one argument alone is never read as a format. Null shows nothing.
    void SetText(const char* text);
    // A printf-style literal of the program's own with arguments, cut to TEXT_LIMIT bytes; the
    // compiler checks the arguments and rejects a format that is not a literal. A template only so that
    // a call with one argument ranks the plain overload above it.
    template <typename = void>
    void SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetText(int number);
    std::string GetText() const;
    void SetColor(int rgb);
    // Colours letter `index` (a character of the text); outside the text nothing changes.
    void SetLetterColor(int index, int rgb);
    void SetAlign(int hAlign, int vAlign);
    // With wrap, the label is `w` wide and breaks lines at spaces; without, it is w by 1 and breaks
    // anywhere.
    void SetWidth(int w, bool wrapAtSpaces);
    // Shows the text smaller when it is wider than `maxWidth` pixels (at its own size otherwise), so a
    // long name keeps to its place instead of running into its neighbour.
    void ShrinkToWidth(int maxWidth);
    // Whether the top-left window point lies on the label.
    bool IsContaintPoint(int x, int y) const;

    int GetFontKind() const { return fontKind_; }
    int GetFontSize() const { return fontSize_; }
    int GetHorizontalAlign() const { return hAlign_; }
    int GetVerticalAlign() const { return vAlign_; }

private:
    engine::Label* GetLabel() const;
    void SetFormattedText(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    int fontKind_ = 2;
    int fontSize_ = 0;
    int hAlign_ = 0;
    int vAlign_ = 0;
};

template <typename>
void CText::SetText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    SetFormattedText(format, args);
    va_end(args);
}
