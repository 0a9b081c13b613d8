#pragma once
// Clipping for the renderer: a stack of clip levels, one per clipping node or clipping scroll view
// being drawn.
//
// - A stencil that is one axis-aligned rectangle (a ticker strip, a scroll view) becomes SDL's clip
//   rectangle: exact to the pixel and free.
// - Any other stencil (a circle of an avatar, a rotated rectangle, several shapes, an inverted stencil)
//   draws its children into a transparent layer the size of the stencil's bounds; when the level ends
//   the stencil shapes are rasterised into a mask, the layer keeps only the masked pixels and is blended
//   into what lies below.
// - A stencil with no geometry (or one entirely outside the visible area) hides the children.
//
// Shapes are convex polygons in frame pixels (y down).

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/desktop/Painter.h"

namespace desktop {

struct ClipShape {
    std::vector<SDL_FPoint> points;  // convex, frame pixels
    bool axisAlignedRect = false;    // exactly an unrotated rectangle (4 points)
};

class ClipStack {
public:
    ClipStack(Painter& painter, int width, int height);
    ~ClipStack();
    ClipStack(const ClipStack&) = delete;
    ClipStack& operator=(const ClipStack&) = delete;

    // Starts a frame: drawing goes to the frame, unclipped.
    void BeginFrame();
    // Clips what is drawn next to `shapes` (or to everything outside them when `inverted`).
    void Push(const std::vector<ClipShape>& shapes, bool inverted);
    // Ends the innermost level and shows what it let through.
    void Pop();
    // True when nothing drawn now can show (a clip with nothing visible).
    bool IsHidden() const { return !levels_.empty() && levels_.back().kind == Kind::Hidden; }
    size_t GetDepth() const { return levels_.size(); }

private:
    enum class Kind { Open, Rect, Layer, Hidden };

    struct Level {
        Kind kind = Kind::Open;
        SDL_Rect clip{};  // visible area of this level, frame pixels
        // Layers only.
        SDL_Rect bounds{};
        size_t layerIndex = 0;
        std::vector<ClipShape> shapes;
        bool inverted = false;
    };
    // A transparent target for a layer and the mask surface of the same size; one per nesting depth.
    struct LayerBuffers {
        SDL_Texture* layer = nullptr;
        SDL_Surface* mask = nullptr;
        SDL_Renderer* maskRenderer = nullptr;
        int width = 0;
        int height = 0;
    };

    const SDL_Rect& CurrentClip() const { return levels_.empty() ? frameRect_ : levels_.back().clip; }
    void PushLayer(const std::vector<ClipShape>& shapes, bool inverted);
    void PushHidden();
    bool EnsureBuffers(size_t index, int width, int height);
    void FreeBuffers(LayerBuffers& buffers);
    void ApplyMask(const Level& level);
    void CompositeLayer(const Level& level);
    // Points drawing at the target of the innermost layer (or the frame) and sets its clip.
    void SelectTarget();

    Painter& painter_;
    SDL_Rect frameRect_;
    std::vector<Level> levels_;
    std::vector<LayerBuffers> buffers_;
    size_t layerDepth_ = 0;
    std::vector<Uint32> pixels_;  // readback buffer, reused
};

}  // namespace desktop
