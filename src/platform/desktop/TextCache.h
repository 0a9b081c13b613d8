#pragma once
// Lines of text rendered by SDL_ttf into white pictures, which the renderer tints with the label's
// colours. Rendering a line is far slower than drawing it, so each (font, size, text) is rendered once
// and kept while frames keep drawing it.

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop/FontCache.h"
#include "platform/desktop/TextureStore.h"

namespace desktop {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts)
        : renderer_(renderer), fonts_(std::move(fonts)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of one line of UTF-8 `text`; null for empty text or when no font opens.
    const SdlImage* Get(const std::string& fontName, float fontSize, const std::string& text);
    // Width in pixels of the first `bytes` bytes of `text` in that font (for per-letter colours).
    int PrefixWidth(const std::string& fontName, float fontSize, const std::string& text, size_t bytes);
    // Called once per drawn frame: drops lines no frame has drawn for a while.
    void EndFrame();
    size_t GetLineCount() const { return lines_.size(); }

    FontCache& GetFonts() { return *fonts_; }

private:
    struct Entry {
        SdlImage image;
        uint64_t lastUsed = 0;
    };

    SdlImage Render(TTF_Font* font, const std::string& text);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontCache> fonts_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> lines_;
};

}  // namespace desktop
