/*
 * Draws a scene graph into a canvas as one complete frame and can save the last frame as a PNG.
 * DrawTree clears the canvas and starts the walk, which calls back into this class for each node
 * and each clip boundary. Nodes in a stencil only add outlines to stencilShapes_, which EndStencil
 * turns into a clip; other nodes are painted at once unless the current clip hides everything.
 * Painting maps node units, with y up, through the node's world transform and hands quads or
 * polygons to painter_. Pushes and pops on clips_ must stay paired, and the caches end their frame
 * only after the walk.
 */
#include "platform/desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/ShapeGeometry.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

namespace desktop {
namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

// Multiplies two channels where 255 stands for one. Adding 127 before the division rounds to
// nearest, so 200 by 128 gives 25727 / 255 = 100, and 255 leaves the other operand unchanged. The
// product is computed as int, so it cannot overflow a byte.
Uint8 Mul(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

// Clamping comes first because a value outside 0 to 1 would wrap when narrowed to a byte. For
// instance 0.5 becomes 127.5 and rounds to 128, while 1.7 becomes 255.
Uint8 ToByte(float f) {
    return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
}

SDL_Color Tint(const engine::DrawContext& context) {
    return SDL_Color{context.color.r, context.color.g, context.color.b, context.opacity};
}

// How many frame pixels one node unit covers (for choosing circle detail).
float PixelScale(const AffineTransform& m) {
    // The determinant is the area one unit square covers, so its root is an average scale:
    // stretching by 2 and 8 gives 4. A mirrored transform has a negative determinant, hence the
    // fabs before the root.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The texture pixels a sprite's corners show, with sheet rotation and flips applied.
QuadSource SpriteSource(const engine::Sprite& sprite) {
    // Corners run bottom-left, bottom-right, top-right, top-left as seen on screen, while texture
    // rows count downwards. SourceAt and the flips below rely on this order.
    const Rect& r = sprite.GetTextureRect();
    QuadSource s;
    if (sprite.IsTextureRectRotated()) {
        // The picture lies turned a quarter clockwise in the sheet: its left edge runs along the top
        // of the stored region, so its bottom-left corner is the region's top-left.
        const float left = r.MinX();
        // The rectangle keeps the upright size, so width and height trade places in the sheet. A
        // 30 by 50 picture stored at (10, 20) covers x 10 to 60 and y 20 to 50; its bottom-left
        // corner is then (10, 20) and its bottom-right (10, 50).
        const float right = r.MinX() + r.size.height;
        const float top = r.MinY();
        const float bottom = r.MinY() + r.size.width;
        s = QuadSource{{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    } else {
        s = Painter::Region(r);
    }
    // Flips come after the rotation has been resolved, so they mirror the picture as it is seen,
    // not as it lies in the sheet. Swapping left and right corners is enough, and both flips
    // together amount to a half turn.
    if (sprite.IsFlippedX()) {
        std::swap(s.corner[0], s.corner[1]);
        std::swap(s.corner[2], s.corner[3]);
    }
    if (sprite.IsFlippedY()) {
        std::swap(s.corner[0], s.corner[3]);
        std::swap(s.corner[1], s.corner[2]);
    }
    return s;
}

// The texture pixel at fraction (fx, fy) of a quad (y up), from its corners' pixels.
SDL_FPoint SourceAt(const QuadSource& s, float fx, float fy) {
    // Goes along the bottom and top edges by fx, then between those two points by fy. Working from
    // corners instead of a rectangle keeps the result right for rotated and flipped pictures.
    const Vec2 bottom = Lerp({s.corner[0].x, s.corner[0].y}, {s.corner[1].x, s.corner[1].y}, fx);
    const Vec2 top = Lerp({s.corner[3].x, s.corner[3].y}, {s.corner[2].x, s.corner[2].y}, fx);
    const Vec2 p = Lerp(bottom, top, fy);
    return {p.x, p.y};
}

// The outline of a drawing-node primitive in node space; `pixelScale` chooses how round circles are.
std::vector<Vec2> PrimitiveOutline(const engine::DrawNode::Primitive& primitive, float pixelScale) {
    const auto& p = primitive.points;
    // The radius is scaled to pixels first, so the same primitive gets its detail from its size on
    // screen rather than its size in node units.
    const int segments = CircleSegments(primitive.radius * pixelScale);
    switch (primitive.type) {
        case engine::DrawNode::PrimitiveType::Segment:
            if (p.size() >= 2) {
                // The capsule is asked for half the circle's segments, but at least 4, so a very
                // thin line still gets rounded ends.
                return CapsulePolygon(p[0], p[1], primitive.radius, std::max(4, segments / 2));
            }
            break;
        case engine::DrawNode::PrimitiveType::SolidCircle:
            if (!p.empty()) {
                return CirclePolygon(p[0], primitive.radius, segments);
            }
            break;
        case engine::DrawNode::PrimitiveType::SolidRect:
            if (p.size() >= 2) {
                // The two stored points are opposite corners; the other two are built by mixing
                // their coordinates. Points (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3).
                return {p[0], {p[1].x, p[0].y}, p[1], {p[0].x, p[1].y}};
            }
            break;
        case engine::DrawNode::PrimitiveType::SolidPolygon:
            return p;
    }
    // A primitive with too few points ends up here with an empty outline, so callers must accept a
    // result without points.
    return {};
}

// "ui/icons/star.png" gives "star.png", and a path without a slash comes back whole.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The members are built in the order the class declares them. painter_ has to stay declared ahead
// of clips_, which is given a reference to it here.
SdlRenderer::SdlRenderer(Canvas& canvas, std::shared_ptr<FontCache> fonts)
    : canvas_(canvas),
      painter_(canvas.GetRenderer(), canvas.GetHeight()),
      clips_(painter_, canvas.GetWidth(), canvas.GetHeight()),
      textures_(canvas.GetRenderer()),
      texts_(canvas.GetRenderer(), std::move(fonts)) {}

SdlRenderer::~SdlRenderer() = default;

// --- frame

void SdlRenderer::DrawScene(engine::Scene& scene) {
    DrawTree(scene);
}

// Each call is a whole frame: it wipes what the canvas held before, so two trees cannot be layered
// by calling this twice.
void SdlRenderer::DrawTree(engine::Node& root) {
    SDL_Renderer* renderer = canvas_.GetRenderer();
    // Clipping may have left another target selected, and both the clear and the first nodes must
    // land on the canvas itself.
    SDL_SetRenderTarget(renderer, nullptr);
    clips_.BeginFrame();
    // SDL_RenderClear fills with the current draw colour, so opaque black has to be set first.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    nestedInStencil_ = 0;
    engine::WalkScene(root, *this);
    // The walk pairs every clip it opens; this only guards against a walk cut short.
    while (clips_.GetDepth() > 0) {
        clips_.Pop();
    }
    // SDL may hold draw commands in a queue. Running them here finishes the pixels before the
    // painter and the caches close their frame, while the textures those commands use are still in
    // place.
    SDL_RenderFlush(renderer);
    painter_.EndFrame();
    textures_.EndFrame();
    texts_.EndFrame();
    ++framesDrawn_;
}

bool SdlRenderer::CaptureLastFrame(const std::string& path) {
    // Before the first DrawTree there is no picture to save, so the call fails without touching
    // the path.
    if (framesDrawn_ == 0) {
        return false;
    }
    return canvas_.WritePng(path);
}

// --- visitor callbacks

void SdlRenderer::VisitNode(engine::Node& node, const engine::DrawContext& context) {
    // This test stands before the hidden test, so a stencil inside a fully hidden clip still
    // gathers its shapes for the push in EndStencil.
    if (context.inStencil) {
        CollectStencil(node, context);
        return;
    }
    // Only the painting is skipped. The walk goes on and the clip callbacks still arrive, which
    // keeps the clip stack balanced.
    if (clips_.IsHidden()) {
        return;
    }
    // The casts below are unchecked: a node's kind must match its real class, and a new kind needs
    // its case both here and in CollectStencil if it is to cut as well as draw.
    switch (node.GetKind()) {
        case engine::NodeKind::Sprite:
            DrawSprite(static_cast<engine::Sprite&>(node), context);
            break;
        case engine::NodeKind::NineSlice:
            DrawNineSlice(static_cast<engine::NineSliceSprite&>(node), context);
            break;
        case engine::NodeKind::Label:
            DrawLabel(static_cast<engine::Label&>(node), context);
            break;
        case engine::NodeKind::Drawing:
            DrawShapes(static_cast<engine::DrawNode&>(node), context);
            break;
        case engine::NodeKind::ProgressTimer:
            DrawProgressTimer(static_cast<engine::ProgressTimer&>(node), context);
            break;
        case engine::NodeKind::LayerColor:
            DrawLayerColor(node, context);
            break;
        default:
            // Containers, clipping nodes, scroll views, edit boxes and sliders draw through their
            // children; particle effects have no picture on the desktop.
            break;
    }
}

void SdlRenderer::BeginStencil(engine::ClippingNode& /*clip*/, const engine::DrawContext& context) {
    if (context.inStencil) {
        ++nestedInStencil_;
        return;
    }
    // Shapes are gathered afresh for each outermost stencil. A stencil met inside another one
    // returns above without clearing, so its shapes join those the outer one has already
    // collected.
    stencilShapes_.clear();
}

void SdlRenderer::EndStencil(engine::ClippingNode& clip, const engine::DrawContext& context) {
    if (context.inStencil) {
        return;
    }
    // The push happens even when no shape was collected, because EndClip pops once for each
    // clipping node outside a stencil regardless.
    clips_.Push(stencilShapes_, clip.IsInverted());
    stencilShapes_.clear();
}

void SdlRenderer::EndClip(engine::ClippingNode& /*clip*/, const engine::DrawContext& context) {
    if (context.inStencil) {
        --nestedInStencil_;
        return;
    }
    // Undoes the push made by EndStencil. Both skip on the same inStencil test, and changing it in
    // one place alone would unbalance the stack.
    clips_.Pop();
}

void SdlRenderer::BeginBoundsClip(engine::Node& node, const engine::DrawContext& context) {
    if (context.inStencil) {
        return;
    }
    const engine::Size& size = node.GetContentSize();
    std::vector<ClipShape> saved;
    // AddStencilRect appends to the member list, so the list is set aside while the single
    // rectangle is built and swapped back once it has been pushed.
    saved.swap(stencilShapes_);
    AddStencilRect(Rect(0, 0, size.width, size.height), painter_.ToCanvas(context.world));
    // A node with zero width or height adds no rectangle, yet the clip is still pushed so that
    // EndBoundsClip has something to pop.
    clips_.Push(stencilShapes_, false);
    stencilShapes_.swap(saved);
}

void SdlRenderer::EndBoundsClip(engine::Node& /*node*/, const engine::DrawContext& context) {
    if (context.inStencil) {
        return;
    }
    clips_.Pop();
}

// A stencil counts by its geometry, whatever its colour or opacity: an invisible sprite given a
// rectangle is the usual way to cut a strip.
void SdlRenderer::CollectStencil(engine::Node& node, const engine::DrawContext& context) {
    // Clip outlines go through ToCanvas, whereas the drawing methods use ToTarget; the two
    // conversions are separate and should not be exchanged.
    const AffineTransform m = painter_.ToCanvas(context.world);
    const engine::Size& size = node.GetContentSize();
    switch (node.GetKind()) {
        case engine::NodeKind::Sprite:
            // The sprite's texture is not consulted, so a sprite without a picture still cuts by
            // its quad.
            AddStencilRect(static_cast<engine::Sprite&>(node).GetQuadRect(), m);
            break;
        case engine::NodeKind::Drawing:
            AddShapesStencil(static_cast<engine::DrawNode&>(node), m);
            break;
        case engine::NodeKind::NineSlice:
        case engine::NodeKind::LayerColor:
        case engine::NodeKind::Label:
        case engine::NodeKind::ProgressTimer:
            // These kinds cut by their content box. For a label that is the whole box, not the
            // outlines of its letters.
            AddStencilRect(Rect(0, 0, size.width, size.height), m);
            break;
        default:
            break;
    }
}

void SdlRenderer::AddShapesStencil(engine::DrawNode& shapes, const AffineTransform& m) {
    for (const auto& primitive : shapes.GetPrimitives()) {
        const size_t before = stencilShapes_.size();
        AddStencilPolygon(PrimitiveOutline(primitive, PixelScale(m)), m);
        // AddStencilPolygon may reject the outline. Comparing sizes makes sure back() is the shape
        // just added and not one from an earlier primitive.
        if (stencilShapes_.size() > before && primitive.type == engine::DrawNode::PrimitiveType::SolidRect) {
            stencilShapes_.back().axisAlignedRect = m.b == 0 && m.c == 0;
        }
    }
}

void SdlRenderer::AddStencilRect(const Rect& rect, const AffineTransform& toCanvas) {
    // An empty or negative box covers nothing and is left out rather than added as a shape without
    // area.
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    const size_t before = stencilShapes_.size();
    AddStencilPolygon({{rect.MinX(), rect.MinY()},
                       {rect.MaxX(), rect.MinY()},
                       {rect.MaxX(), rect.MaxY()},
                       {rect.MinX(), rect.MaxY()}},
                      toCanvas);
    if (stencilShapes_.size() > before) {
        // With b and c both zero the transform only scales and moves, so the edges stay parallel
        // to the canvas axes. A turned or skewed node, even by a quarter turn, is kept as a
        // general polygon.
        stencilShapes_.back().axisAlignedRect = toCanvas.b == 0 && toCanvas.c == 0;
    }
}

void SdlRenderer::AddStencilPolygon(const std::vector<Vec2>& points, const AffineTransform& toCanvas) {
    ClipShape shape;
    for (const Vec2& p : points) {
        const Vec2 q = toCanvas.Apply(p);
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
            return;  // a degenerate transform: the shape covers nothing
        }
        shape.points.push_back({q.x, q.y});
    }
    // Fewer than three points enclose no area. This also absorbs the empty outlines
    // PrimitiveOutline returns for incomplete primitives.
    if (shape.points.size() >= 3) {
        stencilShapes_.push_back(std::move(shape));
    }
}

// --- node kinds

void SdlRenderer::DrawSprite(engine::Sprite& sprite, const engine::DrawContext& context) {
    const auto& texture = sprite.GetTexture();
    if (!texture) {
        return;  // an empty sprite: a plain container
    }
    const AffineTransform m = painter_.ToTarget(context.world);
    const Rect quad = sprite.GetQuadRect();
    const SdlImage* image = textures_.Get(*texture);
    // The quad passed on is the one the picture would have filled, so a missing file does not
    // shift the layout.
    if (image == nullptr) {
        DrawPlaceholder(quad, m, texture->GetPath(), context);
        return;
    }
    painter_.DrawQuad(*image, m, quad, SpriteSource(sprite), Tint(context));
}

// Corners keep their size, edges stretch along their length and the centre both ways. A box smaller
// than its two corners shrinks the corners in proportion instead of overlapping them.
void SdlRenderer::DrawNineSlice(engine::NineSliceSprite& nine, const engine::DrawContext& context) {
    const auto& texture = nine.GetTexture();
    if (!texture) {
        return;
    }
    const AffineTransform m = painter_.ToTarget(context.world);
    const engine::Size size = nine.GetContentSize();
    const SdlImage* image = textures_.Get(*texture);
    if (image == nullptr) {
        DrawPlaceholder(Rect(0, 0, size.width, size.height), m, texture->GetPath(), context);
        return;
    }
    const Rect& r = nine.GetTextureRect();
    const engine::Insets& in = nine.GetInsets();
    // With insets of 20 and 20 in a box 30 wide, sx is 30 / 40 = 0.75: both corners become 15 wide
    // and the middle column has no width. When the corners fit, the factor stays 1.
    const float sx = in.left + in.right > size.width ? size.width / (in.left + in.right) : 1;
    const float sy = in.top + in.bottom > size.height ? size.height / (in.top + in.bottom) : 1;
    const float xs[4] = {0, in.left * sx, size.width - in.right * sx, size.width};
    const float ys[4] = {0, in.bottom * sy, size.height - in.top * sy, size.height};  // y up
    // The texture cuts use the unscaled insets, so a shrunken corner still shows its whole
    // picture, only smaller.
    const float us[4] = {r.MinX(), r.MinX() + in.left, r.MaxX() - in.right, r.MaxX()};
    const float vs[4] = {r.MinY(), r.MinY() + in.top, r.MaxY() - in.bottom, r.MaxY()};  // top down
    const SDL_Color color = Tint(context);
    for (int row = 0; row < 3; ++row) {  // from the bottom
        for (int col = 0; col < 3; ++col) {
            const Rect piece(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            // Rows count up from the bottom while vs counts down from the top, so the index is
            // mirrored: row 0 takes vs[2] to vs[3], the bottom band, and row 2 takes vs[0] to
            // vs[1].
            const Rect source(us[col], vs[2 - row], us[col + 1] - us[col], vs[3 - row] - vs[2 - row]);
            // Bands vanish when the corners fill the box or the insets use up the picture; such
            // pieces have nothing to show and are skipped.
            if (piece.size.width <= 0 || piece.size.height <= 0 || source.size.width <= 0 ||
                source.size.height <= 0) {
                continue;
            }
            painter_.DrawQuad(*image, m, piece, Painter::Region(source), color);
        }
    }
}

void SdlRenderer::DrawLayerColor(engine::Node& layer, const engine::DrawContext& context) {
    const engine::Size& size = layer.GetContentSize();
    FillNodePolygon({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}},
                    painter_.ToTarget(context.world), Tint(context));
}

// Points are given in node units and moved to target pixels here. They must run around the outline
// in order, since they are filled as one convex shape.
void SdlRenderer::FillNodePolygon(const std::vector<Vec2>& points, const AffineTransform& m,
                                  SDL_Color color) {
    std::vector<SDL_FPoint> target;
    target.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec2 q = m.Apply(p);
        target.push_back({q.x, q.y});
    }
    painter_.FillConvex(target, color);
}

void SdlRenderer::DrawShapes(engine::DrawNode& shapes, const engine::DrawContext& context) {
    const AffineTransform m = painter_.ToTarget(context.world);
    const float pixelScale = PixelScale(m);
    for (const auto& primitive : shapes.GetPrimitives()) {
        // Each primitive has its own float colour, which is combined with the node's. An alpha of
        // 0.5 becomes 128, and under an opacity of 128 ends as 64.
        const SDL_Color color{
            Mul(ToByte(primitive.color.r), context.color.r), Mul(ToByte(primitive.color.g), context.color.g),
            Mul(ToByte(primitive.color.b), context.color.b), Mul(ToByte(primitive.color.a), context.opacity)};
        FillNodePolygon(PrimitiveOutline(primitive, pixelScale), m, color);
    }
}

// The timer draws its sprite's picture with its own transform, colour and opacity, cut to the shown
// part: rectangles (a bar, or the quarters a radial sweep has passed) are plain blits of the matching
// part of the picture; the quarter the sweep is in is a fan around the midpoint, its texture
// coordinates taken from where each point falls in the picture.
void SdlRenderer::DrawProgressTimer(engine::ProgressTimer& timer, const engine::DrawContext& context) {
    engine::Sprite* sprite = timer.GetSprite();
    if (sprite == nullptr || !sprite->GetTexture()) {
        return;
    }
    const SdlImage* image = textures_.Get(*sprite->GetTexture());
    const AffineTransform m = painter_.ToTarget(context.world);
    const Rect quad = sprite->GetQuadRect();
    if (image == nullptr) {
        DrawPlaceholder(quad, m, sprite->GetTexture()->GetPath(), context);
        return;
    }
    // The pieces are fractions of the picture from 0 to 1, with y up, not node units. A bar
    // without width or height adds nothing, so an empty bar draws nothing.
    RadialPieces pieces;
    if (timer.GetType() == engine::ProgressTimer::Type::Radial) {
        pieces = RadialProgressPieces(timer.GetMidpoint(), timer.GetPercentage(), timer.IsReverseDirection());
    } else {
        const Rect bar =
            BarProgressRect(timer.GetMidpoint(), timer.GetBarChangeRate(), timer.GetPercentage());
        if (bar.size.width > 0 && bar.size.height > 0) {
            pieces.whole.push_back(bar);
        }
    }
    const QuadSource source = SpriteSource(*sprite);
    const SDL_Color color = Tint(context);
    // Turns a fraction into node units: with a quad starting at x 10 and 200 wide, fx 0.25 lands
    // at 60.
    auto inQuad = [&quad](float fx, float fy) {
        return Vec2(quad.MinX() + fx * quad.size.width, quad.MinY() + fy * quad.size.height);
    };
    for (const Rect& f : pieces.whole) {
        const Vec2 origin = inQuad(f.MinX(), f.MinY());
        const Vec2 end = inQuad(f.MaxX(), f.MaxY());
        // The same fractions pick both the place and the texture corners, so the visible part is
        // cut off rather than squeezed. A bar from 0 to 0.5 in x shows the left half of the
        // picture in the left half of the quad.
        const QuadSource part{{SourceAt(source, f.MinX(), f.MinY()), SourceAt(source, f.MaxX(), f.MinY()),
                               SourceAt(source, f.MaxX(), f.MaxY()), SourceAt(source, f.MinX(), f.MaxY())}};
        painter_.DrawQuad(*image, m, Rect(origin.x, origin.y, end.x - origin.x, end.y - origin.y), part,
                          color);
    }
    // The whole rectangles are already drawn at this point; only the fan is left out when it has
    // no area or would be fully transparent.
    if (pieces.partial.size() < 3 || color.a == 0) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(pieces.partial.size());
    const float w = static_cast<float>(image->width);
    const float h = static_cast<float>(image->height);
    for (const Vec2& f : pieces.partial) {
        const Vec2 p = m.Apply(inQuad(f.x, f.y));
        const SDL_FPoint uv = SourceAt(source, f.x, f.y);
        // SDL geometry wants texture coordinates from 0 to 1, while SourceAt gives pixels: pixel
        // 64 in a picture 256 wide becomes 0.25.
        vertices.push_back(SDL_Vertex{{p.x, p.y}, color, {uv.x / w, uv.y / h}});
    }
    // Blend mode and colour mods are state kept on the texture, which other draws share. The
    // vertices already carry the tint, so the mods are set to neutral to keep an earlier value
    // from tinting the fan again.
    SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    painter_.DrawConvex(image, std::move(vertices));
}

// --- placeholders

// A dark box with a light frame and the picture's file name, so a missing picture is visible and
// named on screen. The loader has logged the file once already.
void SdlRenderer::DrawPlaceholder(const Rect& quad, const AffineTransform& m, const std::string& path,
                                  const engine::DrawContext& context) {
    constexpr float kDefaultSide = 100;
    constexpr float kFrame = 2;
    // A quad without area would make the box invisible, so a box of 100 by 100 centred on the
    // quad's minimum corner takes its place; for a quad at (0, 0) it spans -50 to 50.
    const Rect box = quad.size.width > 0 && quad.size.height > 0
                         ? quad
                         : Rect(quad.MinX() - kDefaultSide / 2, quad.MinY() - kDefaultSide / 2, kDefaultSide,
                                kDefaultSide);
    const Uint8 alpha = context.opacity;
    const float l = box.MinX();
    const float b = box.MinY();
    const float r = box.MaxX();
    const float t = box.MaxY();
    // The background is more see-through than the frame: at full opacity it gets alpha 200, at 128
    // it gets 100.
    FillNodePolygon({{l, b}, {r, b}, {r, t}, {l, t}}, m, SDL_Color{48, 48, 56, Mul(alpha, 200)});
    const SDL_Color frame{210, 210, 220, alpha};
    // Limiting the frame to half the box keeps opposite strips from crossing. A box 3 wide gets
    // strips of 1.5 that just meet.
    const float fx = std::min(kFrame, box.size.width / 2);
    const float fy = std::min(kFrame, box.size.height / 2);
    FillNodePolygon({{l, b}, {r, b}, {r, b + fy}, {l, b + fy}}, m, frame);
    FillNodePolygon({{l, t - fy}, {r, t - fy}, {r, t}, {l, t}}, m, frame);
    FillNodePolygon({{l, b}, {l + fx, b}, {l + fx, t}, {l, t}}, m, frame);
    FillNodePolygon({{r - fx, b}, {r, b}, {r, t}, {r - fx, t}}, m, frame);
    const SdlImage* text = texts_.Get(kDejaVuSansPath, 14, BaseName(path));
    // Without a rendered name the framed box alone still marks the spot.
    if (text == nullptr) {
        return;
    }
    // The name shrinks to fit inside the frame, never grows.
    const float room = std::max(1.0f, box.size.width - 4 * kFrame);
    // In a box 100 wide the room is 92, so a name 184 wide is drawn at scale 0.5. The lower limit
    // of 1 on the room keeps the scale positive in tiny boxes.
    const float scale = std::min(1.0f, room / static_cast<float>(text->width));
    const float w = static_cast<float>(text->width) * scale;
    const float h = static_cast<float>(text->height) * scale;
    const Rect place(l + (box.size.width - w) / 2, b + (box.size.height - h) / 2, w, h);
    painter_.DrawQuad(*text, m, place, Painter::WholeImage(*text), SDL_Color{235, 235, 240, alpha});
}

}  // namespace desktop
