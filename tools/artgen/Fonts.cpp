/*
 * Renders a set of characters into one picture page and writes it with a text descriptor that
 * tells where each character sits, and also copies whole font files. The character list is decoded
 * from UTF-8, each code is rendered to its own surface, the surfaces are packed in rows, and only
 * then is the page height known. Pasting and the descriptor both read the packed positions and the
 * surfaces, so the surfaces are freed last. Font handles come from the shared cache behind
 * OpenFont and are not closed here.
 */
#include "Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "Output.h"
#include "Raster.h"
#include "Style.h"

namespace artgen {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPadding = 2;

// The lead byte gives the number of following bytes, and each of those adds six bits. For example
// C3 A0 has one extra byte: C3 & 1F is 3, and 3 << 6 | 20 gives E0, "à". The input must be valid
// UTF-8, as malformed bytes are not reported; a sequence cut off at the end is only kept from
// reading past the text.
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Copying a Glyph copies only the pointer, so each surface is freed once, by WriteBitmapFont. The
// position stays 0, 0 until the packing loop sets it.
struct Glyph {
    char32_t code;
    SDL_Surface* surface;  // owned
    int advance;
    int x = 0, y = 0;
};

// The caller frees the returned surface, and null means the glyph could not be rendered.
// `outlined` is used only with `effect`, so it may be null otherwise.
SDL_Surface* RenderGlyph(TTF_Font* font, TTF_Font* outlined, char32_t code, bool effect) {
    if (!effect) {
        return TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), {255, 255, 255, 255});
    }
    SDL_Surface* back = TTF_RenderGlyph32_Blended(outlined, static_cast<Uint32>(code), {70, 35, 10, 255});
    SDL_Surface* front = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), {255, 214, 80, 255});
    if (back == nullptr || front == nullptr) {
        SDL_FreeSurface(back);
        SDL_FreeSurface(front);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
    // The outlined glyph is larger by the outline on every side, so the front is shifted by that
    // width to sit in the middle of its border.
    SDL_Rect at{TTF_GetFontOutline(outlined), TTF_GetFontOutline(outlined), front->w, front->h};
    SDL_BlitSurface(front, nullptr, back, &at);
    SDL_FreeSurface(front);
    return back;
}

// Call it after packing and before the surfaces are freed, since it reads both positions and
// surface sizes.
std::string Descriptor(const std::vector<Glyph>& glyphs, const std::string& page, int size, int lineHeight,
                       int base, int height) {
    std::ostringstream s;
    s << "info face=\"DejaVu Sans\" size=" << size
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
      << "aa=1 padding=0,0,0,0 spacing=" << kPadding << "," << kPadding << "\n"
      << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
      << " scaleH=" << height << " pages=1 packed=0\n"
      << "page id=0 file=\"" << page << "\"\n"
      << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        s << "char id=" << static_cast<uint32_t>(g.code) << " x=" << g.x << " y=" << g.y
          << " width=" << g.surface->w << " height=" << g.surface->h
          << " xoffset=0 yoffset=0 xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    return s.str();
}

}  // namespace

const std::string& BitmapCharacters() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::string characters = [] {
        std::string all;
        for (char c = 32; c < 127; ++c) {
            all.push_back(c);
        }
        return all +
               "àáảãạăằắẳẵặâầấẩẫậđèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ"
               "ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬĐÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴ"
               "…“”‘’–—•·₫€×÷°";
    }();
    return characters;
}

bool WriteBitmapFont(const std::string& fnt, int size, Output& out) {
    const bool effect = fnt.find("effect") != std::string::npos;
    TTF_Font* font = OpenFont(kBoldFont, size);
    // The outline is a setting of the font handle, so the effect needs a second handle beside the
    // plain one.
    TTF_Font* outlined = effect ? OpenFont(kBoldFont, size, 2) : nullptr;
    if (font == nullptr || (effect && outlined == nullptr)) {
        std::fprintf(stderr, "artgen: cannot open %s: %s\n", kBoldFont, TTF_GetError());
        return false;
    }
    std::vector<Glyph> glyphs;
    for (const char32_t code : Decode(BitmapCharacters())) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A character the font lacks is left out of both page and descriptor. Of the metrics only
        // the advance is used.
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) ||
            TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance) != 0) {
            continue;
        }
        SDL_Surface* surface = RenderGlyph(font, outlined, code, effect);
        if (surface != nullptr) {
            glyphs.push_back({code, surface, advance + (effect ? 2 : 0)});
        }
    }
    int x = kPadding, y = kPadding, rowHeight = 0;
    for (Glyph& g : glyphs) {
        // Rows fill from left to right, each as high as its tallest glyph. At x = 994 a glyph 30
        // wide would need 994 + 30 + 2 = 1026 > 1024, so it starts a new row; after a first row 40
        // high that row begins at y = 2 + 40 + 2 = 44.
        if (x + g.surface->w + kPadding > kPageWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        g.x = x;
        g.y = y;
        x += g.surface->w + kPadding;
        rowHeight = std::max(rowHeight, g.surface->h);
    }
    const int height = y + rowHeight + kPadding;
    Raster page(kPageWidth, height);
    for (const Glyph& g : glyphs) {
        page.Paste(g.surface, g.x, g.y);
    }
    // Cuts the four characters of ".fnt", so `fnt` must end in an extension of that length.
    const std::string pagePath = fnt.substr(0, fnt.size() - 4) + ".png";
    const std::string pageName = pagePath.substr(pagePath.find_last_of('/') + 1);
    const int lineHeight = TTF_FontLineSkip(font) + (effect ? 4 : 0);
    // The page goes first, and if it fails the descriptor is not written.
    const bool ok =
        out.WritePicture(pagePath, page) &&
        out.WriteText(fnt, Descriptor(glyphs, pageName, size, lineHeight, TTF_FontAscent(font), height));
    for (Glyph& g : glyphs) {
        SDL_FreeSurface(g.surface);
    }
    return ok;
}

bool WriteFontCopy(const std::string& path, Output& out) {
    // The length test keeps size() - 5 from wrapping round on a short path.
    const bool alternative = path.size() >= 5 && path.compare(path.size() - 5, 5, "1.ttf") == 0;
    std::string bytes;
    const char* source = alternative ? kTextBoldFont : kSansFont;
    if (!ReadWhole(source, bytes)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", source);
        return false;
    }
    return out.WriteText(path, bytes);
}

}  // namespace artgen
