// SdlRenderer: labels. TrueType and system-font lines come from the text cache as white pictures tinted
// here; bitmap-font lines are drawn glyph by glyph from the font's page pictures.

#include <algorithm>

#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/Label.h"
#include "platform/engine/Utf8.h"

namespace desktop {
namespace {

// The added 127 rounds to nearest instead of down, and a factor of 255 returns the other value
// exactly, so an untinted node keeps its letter colours.
Uint8 Mul(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

// The letter's own colour and alpha are multiplied by the node's displayed ones, so fading the
// node fades every letter with it.
SDL_Color GlyphColor(const engine::Color3B& rgb, Uint8 alpha, const engine::DrawContext& context) {
    return SDL_Color{Mul(rgb.r, context.color.r), Mul(rgb.g, context.color.g), Mul(rgb.b, context.color.b),
                     Mul(alpha, context.opacity)};
}

// The colour of letter `index`: its own when the label set one, else `fallback`.
engine::Color3B LetterColor(const engine::Label& label, size_t index, const engine::Color3B& fallback) {
    const auto& colors = label.GetLetterColors();
    const auto found = colors.find(index);
    return found != colors.end() ? found->second : fallback;
}

// Byte offset of each code point of `text` (and the end), for cutting a line where its colours change.
std::vector<size_t> LetterOffsets(const std::string& text) {
    const std::vector<char32_t> points = engine::DecodeUtf8(text);
    std::vector<size_t> offsets;
    offsets.reserve(points.size() + 1);
    size_t at = 0;
    for (char32_t cp : points) {
        offsets.push_back(at);
        // Sizes come from encoding each code point again, so the offsets fit the bytes of valid
        // UTF-8. A one-byte letter followed by a two-byte one gives 0, 1, 3.
        at += engine::EncodeUtf8(cp).size();
    }
    // The closing entry makes the result one longer than the number of letters, even for empty
    // text, and lets a run end be looked up like a run start.
    offsets.push_back(at);
    return offsets;
}

}  // namespace

void SdlRenderer::DrawLabel(engine::Label& label, const engine::DrawContext& context) {
    const engine::AffineTransform m = painter_.ToTarget(context.world);
    const bool bitmap = label.GetFontType() == engine::Label::FontType::BMFont;
    for (const engine::LabelLine& line : label.GetLines()) {
        // Skipping is harmless to the colours, because each line carries the index of its own
        // first letter.
        if (line.text.empty()) {
            continue;
        }
        if (bitmap) {
            DrawBitmapLine(label, line, m, context);
        } else {
            DrawTrueTypeLine(label, line, m, context);
        }
    }
}

// A line whose letters all share a colour is one blit; otherwise each run of one colour is the matching
// slice of the same picture, so the glyphs sit exactly where they would in one piece.
void SdlRenderer::DrawTrueTypeLine(engine::Label& label, const engine::LabelLine& line,
                                   const engine::AffineTransform& m, const engine::DrawContext& context) {
    const SdlImage* image = texts_.Get(label.GetFontFile(), label.GetFontSize(), line.text);
    if (image == nullptr) {
        return;
    }
    const engine::Color4B& text = label.GetTextColor();
    const engine::Color3B base(text.r, text.g, text.b);
    const float w = static_cast<float>(image->width);
    const float h = static_cast<float>(image->height);
    // With y up, the quad is placed by its lower edge, so this value is the bottom of the picture:
    // a line top of 40 and a height of 18 give 22.
    const float top = line.top - h;
    const auto& letterColors = label.GetLetterColors();
    // The ordered map gives the first coloured letter at or after the line's start, which counts
    // only if it lies before the line's end. For letters 10 to 14, a colour on 15 leaves the line
    // plain, and one on 12 makes it coloured.
    const bool coloured =
        !letterColors.empty() && letterColors.lower_bound(line.firstLetter) != letterColors.end() &&
        letterColors.lower_bound(line.firstLetter)->first < line.firstLetter + line.letterCount;
    if (!coloured) {
        painter_.DrawQuad(*image, m, engine::Rect(line.x, top, w, h), Painter::WholeImage(*image),
                          GlyphColor(base, text.a, context));
        return;
    }
    const std::vector<size_t> offsets = LetterOffsets(line.text);
    const size_t letters = offsets.size() - 1;
    size_t runStart = 0;
    while (runStart < letters) {
        // Runs compare colour values, not whether a letter has an entry, so a letter explicitly
        // given the base colour joins its plain neighbours. Red, red, blue gives the runs 0 to 2
        // and 2 to 3, end excluded.
        const engine::Color3B color = LetterColor(label, line.firstLetter + runStart, base);
        size_t runEnd = runStart + 1;
        while (runEnd < letters && LetterColor(label, line.firstLetter + runEnd, base) == color) {
            ++runEnd;
        }
        const float x0 = static_cast<float>(
            texts_.PrefixWidth(label.GetFontFile(), label.GetFontSize(), line.text, offsets[runStart]));
        // The last run reaches the picture's right edge instead of a measured width, so no pixels
        // of the final glyph are cut off.
        const float x1 = runEnd == letters
                             ? w
                             : static_cast<float>(texts_.PrefixWidth(label.GetFontFile(), label.GetFontSize(),
                                                                     line.text, offsets[runEnd]));
        // Measured widths need not agree exactly with the rendered picture, so both edges are held
        // inside it. Using left as the lower limit for right rules out a negative width; a start
        // of 52 in a picture 50 wide leaves nothing to draw.
        const float left = std::clamp(x0, 0.0f, w);
        const float right = std::clamp(x1, left, w);
        if (right > left) {
            // The same left and width serve as node units and picture pixels, since the line is
            // drawn with one unit per pixel before the node's transform.
            painter_.DrawQuad(*image, m, engine::Rect(line.x + left, top, right - left, h),
                              Painter::Region(engine::Rect(left, 0, right - left, h)),
                              GlyphColor(color, text.a, context));
        }
        runStart = runEnd;
    }
}

void SdlRenderer::DrawBitmapLine(engine::Label& label, const engine::LabelLine& line,
                                 const engine::AffineTransform& m, const engine::DrawContext& context) {
    const engine::BitmapFont* font = label.GetBitmapFont();
    if (font == nullptr) {
        return;
    }
    const float scale = label.GetBitmapFontScale();
    const auto& pages = font->GetPagePaths();
    const std::vector<char32_t> points = engine::DecodeUtf8(line.text);
    float pen = line.x;
    char32_t previous = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const char32_t cp = points[i];
        const engine::BitmapGlyph* glyph = font->FindGlyph(cp);
        // Kerning is applied before the glyph check, and a character the font lacks still becomes
        // the previous one. Zero marks the start of the line, where there is no pair to kern.
        if (previous != 0) {
            pen += font->GetKerning(previous, cp) * scale;
        }
        previous = cp;
        if (glyph == nullptr) {
            continue;
        }
        // The offset shifts only this glyph, while the advance moves the pen for the next. At
        // scale 0.5 with the pen at 10, kerning -2, offset 4 and advance 20, the pen goes to 9,
        // the glyph sits at 11 and the pen ends at 19.
        const float x = pen + glyph->xOffset * scale;
        pen += glyph->xAdvance * scale;
        // The pen has already moved, so a glyph with an advance but no picture, such as a space,
        // still leaves its gap. The page index is checked before it is used on the list.
        if (glyph->page < 0 || static_cast<size_t>(glyph->page) >= pages.size() ||
            glyph->rect.size.width <= 0 || glyph->rect.size.height <= 0) {
            continue;
        }
        const SdlImage* page = textures_.GetFile(pages[static_cast<size_t>(glyph->page)]);
        if (page == nullptr) {
            continue;
        }
        const float w = glyph->rect.size.width * scale;
        const float h = glyph->rect.size.height * scale;
        // The glyph's offset is measured down from the line's top, and the quad needs its lower
        // edge. A top of 100, an offset of 4 and a height of 30 at scale 0.5 give 100 - 2 - 15 =
        // 83.
        const float y = line.top - (glyph->yOffset * scale) - h;
        // The index counts every code point, including those skipped above, so colours stay on
        // their letters. Letters without a colour use white, which leaves the page's own colours
        // to the node's tint.
        const engine::Color3B color = LetterColor(label, line.firstLetter + i, engine::Color3B::White());
        painter_.DrawQuad(*page, m, engine::Rect(x, y, w, h), Painter::Region(glyph->rect),
                          GlyphColor(color, 255, context));
    }
}

}  // namespace desktop
