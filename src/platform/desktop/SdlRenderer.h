#pragma once
// Draws the engine's scene graph into a Canvas with SDL's software renderer, once per frame.
//
// The scene walker (engine SceneWalker.h) hands every visible node in draw order with its world
// transform, displayed colour and opacity; this class draws what each kind of node shows:
// sprites and sheet frames, nine-slice pictures, TrueType and bitmap-font labels, drawing-node
// shapes, radial and bar progress timers and colour layers. Clipping nodes and clipping scroll views
// go through ClipStack. A picture whose file cannot be loaded is drawn as a framed box with the file's
// name, at the size the layout gave the node.
//
// Index: frame · visitor callbacks · node kinds · placeholders.

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/ClipStack.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/TextureStore.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneWalker.h"

namespace engine {
class DrawNode;
class Label;
class NineSliceSprite;
class ProgressTimer;
class Sprite;
struct LabelLine;
}  // namespace engine

namespace desktop {

class SdlRenderer : public engine::Renderer, private engine::NodeVisitor {
public:
    // `canvas` must outlive the renderer; `fonts` is shared with the text metrics.
    SdlRenderer(Canvas& canvas, std::shared_ptr<FontCache> fonts);
    ~SdlRenderer() override;

    // --- frame
    void DrawScene(engine::Scene& scene) override;
    bool CaptureLastFrame(const std::string& path) override;
    // Draws `root` and everything below it as a whole frame (DrawScene draws the scene this way).
    void DrawTree(engine::Node& root);
    uint64_t GetFramesDrawn() const { return framesDrawn_; }
    // Stretched pictures kept for reuse (see ScaledImageCache).
    size_t GetScaledCopyCount() const { return painter_.GetScaledCopyCount(); }
    Canvas& GetCanvas() { return canvas_; }

private:
    // --- visitor callbacks
    void VisitNode(engine::Node& node, const engine::DrawContext& context) override;
    void BeginStencil(engine::ClippingNode& clip, const engine::DrawContext& context) override;
    void EndStencil(engine::ClippingNode& clip, const engine::DrawContext& context) override;
    void EndClip(engine::ClippingNode& clip, const engine::DrawContext& context) override;
    void BeginBoundsClip(engine::Node& node, const engine::DrawContext& context) override;
    void EndBoundsClip(engine::Node& node, const engine::DrawContext& context) override;
    void CollectStencil(engine::Node& node, const engine::DrawContext& context);
    void AddShapesStencil(engine::DrawNode& shapes, const engine::AffineTransform& toCanvas);
    void AddStencilRect(const engine::Rect& rect, const engine::AffineTransform& toCanvas);
    void AddStencilPolygon(const std::vector<engine::Vec2>& points, const engine::AffineTransform& toCanvas);

    // --- node kinds
    void DrawSprite(engine::Sprite& sprite, const engine::DrawContext& context);
    void DrawNineSlice(engine::NineSliceSprite& nine, const engine::DrawContext& context);
    void DrawLayerColor(engine::Node& layer, const engine::DrawContext& context);
    void DrawShapes(engine::DrawNode& shapes, const engine::DrawContext& context);
    void DrawProgressTimer(engine::ProgressTimer& timer, const engine::DrawContext& context);
    void DrawLabel(engine::Label& label, const engine::DrawContext& context);
    void DrawTrueTypeLine(engine::Label& label, const engine::LabelLine& line,
                          const engine::AffineTransform& m, const engine::DrawContext& context);
    void DrawBitmapLine(engine::Label& label, const engine::LabelLine& line, const engine::AffineTransform& m,
                        const engine::DrawContext& context);
    void FillNodePolygon(const std::vector<engine::Vec2>& points, const engine::AffineTransform& m,
                         SDL_Color color);

    // --- placeholders
    void DrawPlaceholder(const engine::Rect& quad, const engine::AffineTransform& m, const std::string& path,
                         const engine::DrawContext& context);

    Canvas& canvas_;
    Painter painter_;
    ClipStack clips_;
    TextureStore textures_;
    TextCache texts_;
    std::vector<ClipShape> stencilShapes_;
    // Clipping nodes and scroll views met inside a stencil add their shapes to it but clip nothing.
    int nestedInStencil_ = 0;
    uint64_t framesDrawn_ = 0;
};

}  // namespace desktop
