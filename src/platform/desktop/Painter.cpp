#include "platform/desktop/Painter.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Drawing coordinates stay inside this many pixels around the origin; the frame is far smaller.
constexpr float kGuard = 16384;

bool InGuard(float v) {
    return v >= -kGuard && v <= kGuard;
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
               mixByte(a.color.a, b.color.a)};
    v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    return v;
}

// Keeps the part of a convex polygon on the inner side of one guard edge (Sutherland-Hodgman).
std::vector<SDL_Vertex> ClipEdge(const std::vector<SDL_Vertex>& in, int axis, float limit, bool keepBelow) {
    std::vector<SDL_Vertex> out;
    auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const SDL_Vertex& v) { return keepBelow ? coord(v) <= limit : coord(v) >= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            out.push_back(Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a))));
        }
    }
    return out;
}

// False when the polygon has a coordinate that is not a finite number (nothing sensible can be drawn).
bool ClipToGuard(std::vector<SDL_Vertex>& vertices) {
    bool inside = true;
    for (const SDL_Vertex& v : vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) {
            return false;
        }
        inside = inside && InGuard(v.position.x) && InGuard(v.position.y);
    }
    if (inside) {
        return true;
    }
    for (int axis = 0; axis < 2 && !vertices.empty(); ++axis) {
        vertices = ClipEdge(vertices, axis, kGuard, true);
        if (!vertices.empty()) {
            vertices = ClipEdge(vertices, axis, -kGuard, false);
        }
    }
    return vertices.size() >= 3;
}

// Narrows a stretched blit along one axis to the whole source pixels that reach [lo, hi] of the target:
// `a`..`b` are the target coordinates of source coordinates `u0`..`u1`. False when none reaches it.
bool CropToView(float& a, float& b, float& u0, float& u1, float lo, float hi) {
    if (b <= lo || a >= hi || !(u1 > u0)) {
        return false;
    }
    const float perSource = (b - a) / (u1 - u0);
    const float first = std::floor(u0 + (std::max(a, lo) - a) / perSource);
    const float last = std::ceil(u0 + (std::min(b, hi) - a) / perSource);
    const float newA = a + (std::max(first, u0) - u0) * perSource;
    const float newB = a + (std::min(last, u1) - u0) * perSource;
    u0 = std::max(first, u0);
    u1 = std::min(last, u1);
    a = newA;
    b = newB;
    return u1 > u0;
}

}  // namespace

engine::AffineTransform Painter::ToCanvas(const engine::AffineTransform& world) const {
    engine::AffineTransform flip = engine::AffineTransform::Scaling(1, -1);
    flip.ty = static_cast<float>(canvasHeight_);
    return flip * world;
}

engine::AffineTransform Painter::ToTarget(const engine::AffineTransform& world) const {
    engine::AffineTransform shift =
        engine::AffineTransform::Translation(static_cast<float>(-originX_), static_cast<float>(-originY_));
    return shift * ToCanvas(world);
}

QuadSource Painter::WholeImage(const SdlImage& image) {
    return Region(engine::Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height)));
}

QuadSource Painter::Region(const engine::Rect& rect) {
    const float l = rect.MinX();
    const float r = rect.MaxX();
    const float t = rect.MinY();
    const float b = rect.MaxY();
    return QuadSource{{{l, b}, {r, b}, {r, t}, {l, t}}};
}

void Painter::Modulate(const SdlImage& image, SDL_Color color) {
    const bool blend = image.hasAlpha || color.a < 255;
    SDL_SetTextureBlendMode(image.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(image.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image.texture, color.a);
}

void Painter::DrawQuad(const SdlImage& image, const engine::AffineTransform& m, const engine::Rect& quad,
                       const QuadSource& source, SDL_Color color) {
    if (color.a == 0 || quad.size.width == 0 || quad.size.height == 0) {
        return;
    }
    if (DrawAxisAligned(image, m, quad, source, color)) {
        return;
    }
    Modulate(image, color);
    if (DrawRotated(image, m, quad, source)) {
        return;
    }
    // Triangles carry the tint in their vertices instead.
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image.texture, 255);
    const engine::Vec2 corners[4] = {{quad.MinX(), quad.MinY()},
                                     {quad.MaxX(), quad.MinY()},
                                     {quad.MaxX(), quad.MaxY()},
                                     {quad.MinX(), quad.MaxY()}};
    std::vector<SDL_Vertex> vertices(4);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 p = m.Apply(corners[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = color;
        vertices[i].tex_coord = {source.corner[i].x / w, source.corner[i].y / h};
    }
    DrawConvex(&image, std::move(vertices));
}

// The common case, an unrotated and unmirrored picture, as a plain (stretched) blit. Pixel edges are
// rounded from the float corners so that neighbouring pieces (a nine-slice) meet without gaps.
bool Painter::DrawAxisAligned(const SdlImage& image, const engine::AffineTransform& m,
                              const engine::Rect& quad, const QuadSource& s, SDL_Color color) {
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d < 0)) {
        return false;
    }
    const bool unrotatedSource = s.corner[0].x == s.corner[3].x && s.corner[1].x == s.corner[2].x &&
                                 s.corner[0].y == s.corner[1].y && s.corner[2].y == s.corner[3].y &&
                                 s.corner[0].x < s.corner[1].x && s.corner[3].y < s.corner[0].y;
    if (!unrotatedSource) {
        return false;
    }
    engine::Vec2 topLeft = m.Apply({quad.MinX(), quad.MaxY()});
    engine::Vec2 bottomRight = m.Apply({quad.MaxX(), quad.MinY()});
    if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y) || !std::isfinite(bottomRight.x) ||
        !std::isfinite(bottomRight.y)) {
        return true;
    }
    float u0 = s.corner[3].x;
    float v0 = s.corner[3].y;
    float u1 = s.corner[1].x;
    float v1 = s.corner[1].y;
    if (!InGuard(topLeft.x) || !InGuard(topLeft.y) || !InGuard(bottomRight.x) || !InGuard(bottomRight.y)) {
        // Far past the target (a dimming layer stretched by the window size): only the source pixels
        // that reach the target are drawn, at the same place and scale.
        SDL_Rect view;
        SDL_RenderGetViewport(renderer_, &view);
        if (!CropToView(topLeft.x, bottomRight.x, u0, u1, 0.0f, static_cast<float>(view.w)) ||
            !CropToView(topLeft.y, bottomRight.y, v0, v1, 0.0f, static_cast<float>(view.h))) {
            return true;
        }
        if (!InGuard(topLeft.x) || !InGuard(topLeft.y) || !InGuard(bottomRight.x) || !InGuard(bottomRight.y)) {
            return false;
        }
    }
    const int x0 = static_cast<int>(std::lround(topLeft.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y));
    const int x1 = static_cast<int>(std::lround(bottomRight.x));
    const int y1 = static_cast<int>(std::lround(bottomRight.y));
    if (x1 <= x0 || y1 <= y0) {
        return true;  // thinner than a pixel: nothing to draw
    }
    const int sx0 = static_cast<int>(std::lround(u0));
    const int sy0 = static_cast<int>(std::lround(v0));
    const int sx1 = static_cast<int>(std::lround(u1));
    const int sy1 = static_cast<int>(std::lround(v1));
    if (sx1 <= sx0 || sy1 <= sy0) {
        return true;
    }
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (src.w != dst.w || src.h != dst.h) {
        if (const SdlImage* stretched = scaled_.Get(image, src, dst.w, dst.h)) {
            Modulate(*stretched, color);
            SDL_RenderCopy(renderer_, stretched->texture, nullptr, &dst);
            return true;
        }
    }
    Modulate(image, color);
    SDL_RenderCopy(renderer_, image.texture, &src, &dst);
    return true;
}

// A picture turned and scaled but not skewed: SDL's rotating blit, far faster than its textured
// triangles, which sample every pixel of their bounding box through a generic per-pixel path.
bool Painter::DrawRotated(const SdlImage& image, const engine::AffineTransform& m, const engine::Rect& quad,
                          const QuadSource& s) {
    const bool unrotatedSource = s.corner[0].x == s.corner[3].x && s.corner[1].x == s.corner[2].x &&
                                 s.corner[0].y == s.corner[1].y && s.corner[2].y == s.corner[3].y &&
                                 s.corner[0].x < s.corner[1].x && s.corner[3].y < s.corner[0].y;
    if (!unrotatedSource) {
        return false;
    }
    // Columns of the node-to-pixel matrix: the node's x and y axes on screen (y down there).
    const float sx = std::hypot(m.a, m.b);
    const float sy = std::hypot(m.c, m.d);
    if (!(sx > 0) || !(sy > 0) || std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * sx * sy) {
        return false;
    }
    const float det = m.a * m.d - m.b * m.c;
    // Screen y grows downwards, so an unmirrored node has a negative determinant here.
    const bool mirrored = det > 0;
    const engine::Vec2 center =
        m.Apply({quad.MinX() + quad.size.width / 2, quad.MinY() + quad.size.height / 2});
    const float w = quad.size.width * sx;
    const float h = quad.size.height * sy;
    if (!InGuard(center.x) || !InGuard(center.y) || w > kGuard || h > kGuard) {
        return false;
    }
    const double angle = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979;
    const SDL_Rect src{static_cast<int>(std::lround(s.corner[3].x)),
                       static_cast<int>(std::lround(s.corner[3].y)),
                       static_cast<int>(std::lround(s.corner[1].x - s.corner[3].x)),
                       static_cast<int>(std::lround(s.corner[1].y - s.corner[3].y))};
    if (src.w <= 0 || src.h <= 0) {
        return true;
    }
    const SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, image.texture, &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

// Solid shapes are filled as horizontal spans, one per pixel row whose centre line crosses the shape
// (rows with equal spans merged), which SDL fills directly. Its triangle rasteriser would instead test
// every pixel of every triangle's bounding box, and a fan over a circle has dozens of large ones.
void Painter::FillConvex(const std::vector<SDL_FPoint>& points, SDL_Color color) {
    if (color.a == 0 || points.size() < 3) {
        return;
    }
    float minY = points[0].y;
    float maxY = points[0].y;
    for (const SDL_FPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    SDL_Rect area;
    SDL_RenderGetViewport(renderer_, &area);
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer_, &area);
    }
    const float firstRow = std::max(std::ceil(minY - 0.5f), static_cast<float>(area.y));
    const float lastRow = std::min(std::floor(maxY - 0.5f), static_cast<float>(area.y + area.h - 1));
    spans_.clear();
    for (float row = firstRow; row <= lastRow; ++row) {
        const float y = row + 0.5f;
        float left = 1e30f;
        float right = -1e30f;
        for (size_t i = 0; i < points.size(); ++i) {
            const SDL_FPoint& p = points[i];
            const SDL_FPoint& q = points[(i + 1) % points.size()];
            if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y)) {
                const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const float x0 = std::ceil(std::clamp(left, -kGuard, kGuard) - 0.5f);
        const float x1 = std::ceil(std::clamp(right, -kGuard, kGuard) - 0.5f);
        if (x1 <= x0) {
            continue;
        }
        const SDL_Rect span{static_cast<int>(x0), static_cast<int>(row), static_cast<int>(x1 - x0), 1};
        if (!spans_.empty() && spans_.back().x == span.x && spans_.back().w == span.w &&
            spans_.back().y + spans_.back().h == span.y) {
            ++spans_.back().h;
        } else {
            spans_.push_back(span);
        }
    }
    if (spans_.empty()) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

void Painter::DrawConvex(const SdlImage* image, std::vector<SDL_Vertex> vertices) {
    if (!ClipToGuard(vertices)) {
        return;
    }
    indices_.clear();
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<int>(i));
        indices_.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, image != nullptr ? image->texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace desktop
