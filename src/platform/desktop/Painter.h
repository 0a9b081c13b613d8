#pragma once
// The drawing primitives of the renderer: textured quads and solid or textured convex polygons, placed
// by a node's transform, on whatever target the renderer draws into (the frame or a clip layer).
//
// Engine space has y up; SDL's pixels have y down. ToTarget folds that flip and the target's offset in
// the frame into the node's world transform, so callers give node-space corners and nothing else.
// Shapes far outside the frame are clipped to a guard band first: SDL's software rasteriser works in
// fixed point and must never see coordinates that overflow it.

#include <SDL.h>

#include <vector>

#include "platform/desktop/ScaledImageCache.h"
#include "platform/desktop/TextureStore.h"
#include "platform/engine/Geometry.h"

namespace desktop {

// A node-space rectangle's corners, bottom-left, bottom-right, top-right, top-left, with the texture
// pixel each one shows (top-left origin).
struct QuadSource {
    SDL_FPoint corner[4];
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, int canvasHeight)
        : renderer_(renderer), canvasHeight_(canvasHeight), scaled_(renderer) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer_; }
    // Where the current target's top-left pixel lies in the frame.
    void SetTargetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    // Node space (y up) to frame pixels (y down).
    engine::AffineTransform ToCanvas(const engine::AffineTransform& world) const;
    // Node space to the current target's pixels.
    engine::AffineTransform ToTarget(const engine::AffineTransform& world) const;

    // Draws the part `source` of `image` over the node-space rectangle `quad`.
    void DrawQuad(const SdlImage& image, const engine::AffineTransform& toTarget, const engine::Rect& quad,
                  const QuadSource& source, SDL_Color color);
    // Fills a convex polygon given in target pixels (pixels whose centres it covers).
    void FillConvex(const std::vector<SDL_FPoint>& points, SDL_Color color);
    // Draws a textured convex polygon (target pixels, texture coordinates from 0 to 1).
    void DrawConvex(const SdlImage* image, std::vector<SDL_Vertex> vertices);

    // Called once per drawn frame.
    void EndFrame() { scaled_.EndFrame(); }
    size_t GetScaledCopyCount() const { return scaled_.GetCopyCount(); }

    // The whole texture of `image`, unflipped, for a quad.
    static QuadSource WholeImage(const SdlImage& image);
    // The texture rectangle `rect` (pixels, top-left origin) for a quad.
    static QuadSource Region(const engine::Rect& rect);

private:
    bool DrawAxisAligned(const SdlImage& image, const engine::AffineTransform& m, const engine::Rect& quad,
                         const QuadSource& source, SDL_Color color);
    bool DrawRotated(const SdlImage& image, const engine::AffineTransform& m, const engine::Rect& quad,
                     const QuadSource& source);
    // Sets the blend mode and the colour and alpha mods a blit of `image` tinted `color` needs.
    void Modulate(const SdlImage& image, SDL_Color color);

    SDL_Renderer* renderer_;
    int canvasHeight_;
    int originX_ = 0;
    int originY_ = 0;
    ScaledImageCache scaled_;
    std::vector<int> indices_;     // fan indices, reused between draws
    std::vector<SDL_Rect> spans_;  // rows of a solid fill, reused between draws
};

}  // namespace desktop
