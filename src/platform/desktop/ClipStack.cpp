#include "platform/desktop/ClipStack.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace desktop {
namespace {

// Layer buffers grow in steps so that a clip that changes size a little does not reallocate each frame.
constexpr int kBufferStep = 64;

int RoundUp(int v) {
    return (v + kBufferStep - 1) / kBufferStep * kBufferStep;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

// The pixel rectangle covering `shapes` (edges rounded outwards), limited to the guard band.
SDL_Rect Bounds(const std::vector<ClipShape>& shapes) {
    float minX = 1e9f;
    float minY = 1e9f;
    float maxX = -1e9f;
    float maxY = -1e9f;
    for (const ClipShape& shape : shapes) {
        for (const SDL_FPoint& p : shape.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (!(minX <= maxX) || !(minY <= maxY)) {
        return SDL_Rect{0, 0, 0, 0};
    }
    auto clampPixel = [](float v) { return static_cast<int>(std::clamp(v, -16384.0f, 16384.0f)); };
    const int x0 = clampPixel(std::floor(minX));
    const int y0 = clampPixel(std::floor(minY));
    const int x1 = clampPixel(std::ceil(maxX));
    const int y1 = clampPixel(std::ceil(maxY));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// An axis-aligned rectangle shape as pixels, edges rounded the way the painter rounds a blit.
SDL_Rect RectPixels(const ClipShape& shape) {
    float minX = shape.points[0].x;
    float minY = shape.points[0].y;
    float maxX = minX;
    float maxY = minY;
    for (const SDL_FPoint& p : shape.points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    auto pixel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -16384.0f, 16384.0f))); };
    const int x0 = pixel(minX);
    const int y0 = pixel(minY);
    return SDL_Rect{x0, y0, pixel(maxX) - x0, pixel(maxY) - y0};
}

}  // namespace

ClipStack::ClipStack(Painter& painter, int width, int height)
    : painter_(painter), frameRect_{0, 0, width, height} {}

ClipStack::~ClipStack() {
    for (LayerBuffers& buffers : buffers_) {
        FreeBuffers(buffers);
    }
}

void ClipStack::FreeBuffers(LayerBuffers& buffers) {
    if (buffers.layer != nullptr) {
        SDL_DestroyTexture(buffers.layer);
    }
    if (buffers.maskRenderer != nullptr) {
        SDL_DestroyRenderer(buffers.maskRenderer);
    }
    if (buffers.mask != nullptr) {
        SDL_FreeSurface(buffers.mask);
    }
    buffers = LayerBuffers();
}

void ClipStack::BeginFrame() {
    levels_.clear();
    layerDepth_ = 0;
    SelectTarget();
}

void ClipStack::Push(const std::vector<ClipShape>& shapes, bool inverted) {
    if (IsHidden()) {
        PushHidden();
        return;
    }
    if (shapes.empty()) {
        if (inverted) {
            Level level;
            level.kind = Kind::Open;
            level.clip = CurrentClip();
            levels_.push_back(level);
        } else {
            PushHidden();
        }
        return;
    }
    if (shapes.size() == 1 && shapes[0].axisAlignedRect && !inverted) {
        Level level;
        level.kind = Kind::Rect;
        level.clip = Intersect(CurrentClip(), RectPixels(shapes[0]));
        if (level.clip.w <= 0 || level.clip.h <= 0) {
            PushHidden();
            return;
        }
        levels_.push_back(level);
        SelectTarget();
        return;
    }
    PushLayer(shapes, inverted);
}

void ClipStack::PushHidden() {
    Level level;
    level.kind = Kind::Hidden;
    levels_.push_back(level);
}

void ClipStack::PushLayer(const std::vector<ClipShape>& shapes, bool inverted) {
    const SDL_Rect bounds = inverted ? CurrentClip() : Intersect(CurrentClip(), Bounds(shapes));
    if (bounds.w <= 0 || bounds.h <= 0) {
        PushHidden();
        return;
    }
    if (!EnsureBuffers(layerDepth_, bounds.w, bounds.h)) {
        // Without a layer the children would show unclipped; hiding them is the safer fault.
        PushHidden();
        return;
    }
    Level level;
    level.kind = Kind::Layer;
    level.clip = bounds;
    level.bounds = bounds;
    level.layerIndex = layerDepth_++;
    level.shapes = shapes;
    level.inverted = inverted;
    levels_.push_back(level);
    SelectTarget();
    // Clear the part of the layer this level uses to transparent.
    SDL_Renderer* renderer = painter_.GetRenderer();
    const SDL_Rect area{0, 0, bounds.w, bounds.h};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &area);
}

bool ClipStack::EnsureBuffers(size_t index, int width, int height) {
    if (buffers_.size() <= index) {
        buffers_.resize(index + 1);
    }
    LayerBuffers& buffers = buffers_[index];
    if (buffers.layer != nullptr && buffers.width >= width && buffers.height >= height) {
        return true;
    }
    const int w = RoundUp(std::max(width, buffers.width));
    const int h = RoundUp(std::max(height, buffers.height));
    FreeBuffers(buffers);
    buffers.layer =
        SDL_CreateTexture(painter_.GetRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    buffers.mask = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (buffers.mask != nullptr) {
        buffers.maskRenderer = SDL_CreateSoftwareRenderer(buffers.mask);
    }
    if (buffers.layer == nullptr || buffers.maskRenderer == nullptr) {
        engine::Log("ClipStack - cannot make a %dx%d clip layer: %s", w, h, SDL_GetError());
        FreeBuffers(buffers);
        return false;
    }
    buffers.width = w;
    buffers.height = h;
    return true;
}

void ClipStack::Pop() {
    if (levels_.empty()) {
        return;
    }
    const Level level = std::move(levels_.back());
    levels_.pop_back();
    if (level.kind != Kind::Layer) {
        if (level.kind == Kind::Rect) {
            SelectTarget();
        }
        return;
    }
    ApplyMask(level);
    --layerDepth_;
    SelectTarget();
    CompositeLayer(level);
}

// Keeps the layer's pixels where the mask is set. Drawing into a transparent layer leaves colours
// multiplied by their alpha, so the kept pixels are divided back before the layer is blended down.
void ClipStack::ApplyMask(const Level& level) {
    LayerBuffers& buffers = buffers_[level.layerIndex];
    const int w = level.bounds.w;
    const int h = level.bounds.h;
    SDL_Renderer* renderer = painter_.GetRenderer();
    const SDL_Rect area{0, 0, w, h};
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0) {
        std::fill(pixels_.begin(), pixels_.end(), 0u);
    }
    SDL_SetRenderDrawBlendMode(buffers.maskRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(buffers.maskRenderer, 0, 0, 0, 0);
    SDL_RenderClear(buffers.maskRenderer);
    Painter maskPainter(buffers.maskRenderer, 0);
    for (const ClipShape& shape : level.shapes) {
        std::vector<SDL_FPoint> points = shape.points;
        for (SDL_FPoint& p : points) {
            p.x -= static_cast<float>(level.bounds.x);
            p.y -= static_cast<float>(level.bounds.y);
        }
        maskPainter.FillConvex(points, SDL_Color{255, 255, 255, 255});
    }
    SDL_RenderFlush(buffers.maskRenderer);
    const auto* mask = static_cast<const Uint8*>(buffers.mask->pixels);
    for (int y = 0; y < h; ++y) {
        const auto* maskRow =
            reinterpret_cast<const Uint32*>(mask + static_cast<size_t>(y) * buffers.mask->pitch);
        Uint32* row = pixels_.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const bool inside = (maskRow[x] >> 24) != 0;
            const Uint32 p = row[x];
            const Uint32 a = p >> 24;
            if (inside == level.inverted || a == 0) {
                row[x] = 0;
                continue;
            }
            if (a == 255) {
                continue;
            }
            auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
                     straight(p & 0xff);
        }
    }
    SDL_UpdateTexture(buffers.layer, &area, pixels_.data(), w * 4);
}

void ClipStack::CompositeLayer(const Level& level) {
    SDL_Texture* layer = buffers_[level.layerIndex].layer;
    const SDL_Rect src{0, 0, level.bounds.w, level.bounds.h};
    int originX = 0;
    int originY = 0;
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        if (it->kind == Kind::Layer) {
            originX = it->bounds.x;
            originY = it->bounds.y;
            break;
        }
    }
    const SDL_Rect dst{level.bounds.x - originX, level.bounds.y - originY, level.bounds.w, level.bounds.h};
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(layer, 255, 255, 255);
    SDL_SetTextureAlphaMod(layer, 255);
    SDL_RenderCopy(painter_.GetRenderer(), layer, &src, &dst);
}

void ClipStack::SelectTarget() {
    const Level* layer = nullptr;
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        if (it->kind == Kind::Layer) {
            layer = &*it;
            break;
        }
    }
    SDL_Renderer* renderer = painter_.GetRenderer();
    SDL_Texture* target = layer != nullptr ? buffers_[layer->layerIndex].layer : nullptr;
    if (SDL_GetRenderTarget(renderer) != target) {
        SDL_SetRenderTarget(renderer, target);
    }
    const int originX = layer != nullptr ? layer->bounds.x : 0;
    const int originY = layer != nullptr ? layer->bounds.y : 0;
    painter_.SetTargetOrigin(originX, originY);
    SDL_Rect clip = CurrentClip();
    if (levels_.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    clip.x -= originX;
    clip.y -= originY;
    SDL_RenderSetClipRect(renderer, &clip);
}

}  // namespace desktop
