/*
 * Renders each requested line of text once and hands the same texture out again until it goes
 * unused for a while. Get builds a key, fills a missing entry through Render and stamps it with
 * the current frame number; EndFrame advances that number and evicts by it. The pointer Get
 * returns aims into the map, so it holds only until EndFrame erases that entry.
 */
#include "platform/desktop/TextCache.h"

#include <vector>

#include "platform/engine/Utf8.h"

namespace desktop {
namespace {

// Frames a line survives without being drawn: long enough for a text that blinks or scrolls back.
constexpr uint64_t kKeepFrames = 120;
// A line wider than this is cut: far wider than any screen, and a chat line from the network can be
// arbitrarily long, so its picture must not take arbitrary memory.
constexpr int kMaxLineWidth = 8192;

// `text` cut at a character boundary so that it renders at most kMaxLineWidth pixels wide.
std::string FitLine(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= kMaxLineWidth) {
        return text;
    }
    const std::vector<char32_t> points = engine::DecodeUtf8(text);
    // First guess by proportion: 10000 characters measuring 16384 pixels keep 10000 * 8192 / 16384
    // = 5000. The width is above the limit here, so the divisor is never zero.
    size_t keep = points.size() * kMaxLineWidth / static_cast<size_t>(width);
    std::string cut = engine::EncodeUtf8(points, 0, keep);
    // Wide glyphs may crowd the start, so the guess can still be too wide. Each round drops a
    // tenth (5000, then 4500), and integer division takes 1 to 0, which ends the loop.
    while (keep > 0 && TTF_SizeUTF8(font, cut.c_str(), &width, &height) == 0 && width > kMaxLineWidth) {
        keep = keep * 9 / 10;
        cut = engine::EncodeUtf8(points, 0, keep);
    }
    return cut;
}

}  // namespace

// Runs while the renderer still exists: SDL frees a renderer's textures along with it.
TextCache::~TextCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.image.texture != nullptr) {
            SDL_DestroyTexture(entry.image.texture);
        }
    }
}

const SdlImage* TextCache::Get(const std::string& fontName, float fontSize, const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    const std::string& path = fonts_->ResolvedPath(fontName);
    if (path.empty()) {
        return nullptr;
    }
    const int pixelSize = FontCache::PixelSize(fontSize);
    // Keyed by resolved path, so two names for one font file share a picture. The newlines keep
    // size 1 with text "2x" apart from size 12 with text "x".
    std::string key = path;
    key += '\n';
    key += std::to_string(pixelSize);
    key += '\n';
    key += text;
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        Entry entry;
        if (TTF_Font* font = fonts_->Get(fontName, fontSize)) {
            entry.image = Render(font, text);
        }
        // A failed render is stored too, with a null texture, so it is not retried on every frame.
        found = lines_.emplace(std::move(key), entry).first;
    }
    found->second.lastUsed = frame_;
    return found->second.image.texture != nullptr ? &found->second.image : nullptr;
}

int TextCache::PrefixWidth(const std::string& fontName, float fontSize, const std::string& text,
                           size_t bytes) {
    TTF_Font* font = fonts_->Get(fontName, fontSize);
    if (font == nullptr || bytes == 0) {
        return 0;
    }
    // A count past the end of the text measures all of it, as substr stops there.
    const std::string prefix = text.substr(0, bytes);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, prefix.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

SdlImage TextCache::Render(TTF_Font* font, const std::string& text) {
    SdlImage image;
    const std::string line = FitLine(font, text);
    if (line.empty()) {
        return image;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return image;
    }
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (image.texture != nullptr) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        image.width = surface->w;
        image.height = surface->h;
        image.id = NextImageId();
    }
    SDL_FreeSurface(surface);
    return image;
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeping only on every 60th frame lets an idle line live 121 to 180 frames: last used at 59
    // it goes at 180, last used at 60 it goes at 240.
    if (frame_ % 60 != 0) {
        return;
    }
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture != nullptr) {
                SDL_DestroyTexture(it->second.image.texture);
            }
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
