#pragma once
// A bitmap font described by a text-format .fnt file (AngelCode BMFont): line height, base line,
// glyph rectangles in the page pictures, advances and kerning. Fonts are loaded once per file.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

namespace engine {

struct BitmapGlyph {
    Rect rect;  // in the page picture, pixels from its top-left corner
    float xOffset = 0;
    float yOffset = 0;  // from the line's top down to the glyph's top
    float xAdvance = 0;
    int page = 0;
};

class BitmapFont : public Ref {
public:
    // The font of resource `file`, cached; null (with the reason logged) for a missing or malformed file.
    static RefPtr<BitmapFont> Get(const std::string& file);
    // Parses the text of a .fnt file; `folder` prefixes the page file names. False with `error` set on
    // malformed input.
    static bool Parse(const std::string& text, const std::string& folder, BitmapFont& out,
                      std::string& error);

    float GetLineHeight() const { return lineHeight_; }
    float GetBase() const { return base_; }
    // The size the font was drawn at ("info size"), the reference for a label's bitmap font size.
    float GetFontSize() const { return fontSize_; }
    // Full paths of the page pictures, by page id.
    const std::vector<std::string>& GetPagePaths() const { return pages_; }
    const BitmapGlyph* FindGlyph(char32_t codePoint) const;
    float GetKerning(char32_t first, char32_t second) const;
    size_t GetGlyphCount() const { return glyphs_.size(); }
    // Width of one line of UTF-8 text at `scale` (glyph advances plus kerning; unknown glyphs add 0).
    float MeasureWidth(const std::string& text, float scale) const;

private:
    bool ParseLine(const std::string& line, const std::string& folder, std::string& error);

    float lineHeight_ = 0;
    float base_ = 0;
    float fontSize_ = 0;
    bool haveCommon_ = false;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace engine
