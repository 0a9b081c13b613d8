/*
 * Draws soft-edged shapes, text and other surfaces into a 32-bit RGBA picture held in memory.
 * Boxes and discs turn each pixel's signed distance from the outline into a coverage, triangles
 * count samples, and Paste takes pixels as they are; all of them end in Blend, which does the
 * clipping and mixing. Gradient alone writes pixels directly. Text gets its fonts from a cache
 * that lives outside the rasters, shared through OpenFont and emptied by CloseFonts.
 */
#include "Raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace artgen {
namespace {

// `t` is clamped, so callers may pass positions slightly outside the shape, as the soft edges do.
// Mix(100, 200, 0.25) gives 125.
uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.0f, 1.0f)));
}

Rgba Lerp(Rgba a, Rgba b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Signed distance from (px, py) to a rounded box centred at (cx, cy) with half sizes hx, hy.
float RoundBoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    // qx and qy are measured from the inner box whose corners are the centres of the rounding.
    // With half sizes 50 and 20 and r = 5, the centre gives qx = -45 and qy = -15, so the result
    // is -15 - 5 = -20, the distance to the nearest edge. It needs r no larger than either half
    // size, which RoundBox ensures.
    const float qx = std::fabs(px - cx) - (hx - r);
    const float qy = std::fabs(py - cy) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a pixel by a shape at signed distance d (negative inside), with a one-pixel soft edge;
// a stroke covers the band of width w just inside the edge.
float Coverage(float d, float stroke) {
    // A pixel centre on the edge (d = 0) is half covered, and half a pixel further in it is fully
    // covered. With a stroke of 3 the coverage falls to a half again at d = -3 and to nothing at d
    // = -3.5.
    const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (stroke <= 0) {
        return inside;
    }
    return std::min(inside, std::clamp(d + stroke + 0.5f, 0.0f, 1.0f));
}

std::map<std::tuple<std::string, int, int>, TTF_Font*>& Fonts() {
    static std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    return fonts;
}

}  // namespace

// Positive `t` moves towards white and negative towards black, with alpha kept: a channel of 200
// at -0.5 becomes 100.
Rgba Shade(Rgba c, float t) {
    const Rgba target = t >= 0 ? Rgba{255, 255, 255, c.a} : Rgba{0, 0, 0, c.a};
    return Lerp(c, target, std::fabs(t));
}

Rgba WithAlpha(Rgba c, uint8_t a) {
    c.a = a;
    return c;
}

// If the surface cannot be created, the object still exists with a null surface: drawing does
// nothing and Save returns false. A new picture is fully transparent.
Raster::Raster(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) {
        SDL_FillRect(surface_, nullptr, 0);
    }
}

Raster::~Raster() {
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

uint8_t Raster::Alpha(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform, so alpha
    // is the fourth byte.
    return static_cast<const uint8_t*>(surface_->pixels)[y * surface_->pitch + x * 4 + 3];
}

// Source-over mixing for colours that are not premultiplied, hence the division by the resulting
// alpha. Opaque white at coverage 0.5 on an empty pixel gives sa = 0.5 and oa = 0.5, so the colour
// stays 255 and only alpha drops, to 128.
void Raster::Blend(int x, int y, Rgba c, float coverage) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const float da = p[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Both source and target are fully transparent here, and the division below would be by zero.
    if (oa <= 0) {
        return;
    }
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        p[i] = static_cast<uint8_t>(std::lround((src[i] * sa + p[i] * da * (1 - sa)) / oa));
    }
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

// Replaces what was drawn before, alpha included, so it belongs first. The first row gets exactly
// `top` and the last exactly `bottom`; a picture one row high gets `top`.
void Raster::Gradient(Rgba top, Rgba bottom) {
    if (surface_ == nullptr) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        const Rgba c = Lerp(top, bottom, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0);
        uint8_t* row = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch;
        for (int x = 0; x < width_; ++x) {
            row[x * 4] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
}

void Raster::RoundBox(float x0, float y0, float x1, float y1, float radius, Rgba top, Rgba bottom,
                      float stroke) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // Too large a radius is cut to half the shorter side, which gives round ends instead of a
    // broken distance.
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    // One pixel of margin on each side leaves room for the soft edge, and the limits keep the
    // loops inside the picture.
    const int ya = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int yb = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    const int xa = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int xb = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    for (int y = ya; y <= yb; ++y) {
        const Rgba c = Lerp(top, bottom, hy > 0 ? (y + 0.5f - y0) / (y1 - y0) : 0);
        for (int x = xa; x <= xb; ++x) {
            Blend(x, y, c, Coverage(RoundBoxDistance(x + 0.5f, y + 0.5f, cx, cy, hx, hy, r), stroke));
        }
    }
}

void Raster::Disc(float cx, float cy, float radius, Rgba centre, Rgba edge, float stroke) {
    const int ya = std::max(0, static_cast<int>(cy - radius) - 1);
    const int yb = std::min(height_ - 1, static_cast<int>(cy + radius) + 1);
    const int xa = std::max(0, static_cast<int>(cx - radius) - 1);
    const int xb = std::min(width_ - 1, static_cast<int>(cx + radius) + 1);
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            const float dist = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The colour runs from the centre even for a ring: with radius 10 and stroke 2 only
            // the last fifth of the blend is seen, so `edge` dominates.
            const Rgba c = Lerp(centre, edge, radius > 0 ? dist / radius : 0);
            Blend(x, y, c, Coverage(dist - radius, stroke));
        }
    }
}

void Raster::Triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c) {
    const auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    // Twice the signed area. Dividing by it below gives weights that are positive inside for
    // either order of the corners; zero means the corners lie on one line and nothing is drawn.
    const float area = edge(ax, ay, bx, by, cx, cy);
    if (area == 0) {
        return;
    }
    const int xa = std::max(0, static_cast<int>(std::min({ax, bx, cx})));
    const int xb = std::min(width_ - 1, static_cast<int>(std::max({ax, bx, cx})) + 1);
    const int ya = std::max(0, static_cast<int>(std::min({ay, by, cy})));
    const int yb = std::min(height_ - 1, static_cast<int>(std::max({ay, by, cy})) + 1);
    // Four samples a pixel give the edges a soft enough border for small signs.
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            int inside = 0;
            // A pixel with three of its four samples inside is blended at coverage 0.75.
            for (const float s : {0.25f, 0.75f}) {
                for (const float t : {0.25f, 0.75f}) {
                    const float px = x + s, py = y + t;
                    const float w0 = edge(bx, by, cx, cy, px, py) / area;
                    const float w1 = edge(cx, cy, ax, ay, px, py) / area;
                    const float w2 = edge(ax, ay, bx, by, px, py) / area;
                    inside += (w0 >= 0 && w1 >= 0 && w2 >= 0) ? 1 : 0;
                }
            }
            Blend(x, y, c, inside / 4.0f);
        }
    }
}

bool Raster::Text(const std::string& text, const std::string& fontFile, Rgba c, float cx, float cy,
                  float maxWidth, float maxHeight, int maxSize, int outline, Rgba outlineColour) {
    if (text.empty() || surface_ == nullptr) {
        return true;
    }
    // Tries sizes about a tenth smaller each time, such as 20, 18, 16, 14, 12, 10, 9, 8, 7, 6.
    // Size 6 is always reached and is drawn even if the text is still too large.
    for (int size = std::max(6, maxSize); size >= 6; size = size * 9 / 10) {
        TTF_Font* font = OpenFont(fontFile, size);
        int w = 0, h = 0;
        if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
            return false;
        }
        // The height test uses the ascent, not the full line height, so the space below the
        // baseline does not shrink the text.
        if ((w + 2 * outline > maxWidth || TTF_FontAscent(font) + 2 * outline > maxHeight) && size > 6) {
            continue;
        }
        // The outline is drawn first so that the text covers its middle; both are centred on the
        // same point. If the outline cannot be rendered, the text is still drawn without it.
        if (outline > 0) {
            TTF_Font* outlined = OpenFont(fontFile, size, outline);
            SDL_Surface* back = outlined == nullptr
                                    ? nullptr
                                    : TTF_RenderUTF8_Blended(outlined, text.c_str(),
                                                             {outlineColour.r, outlineColour.g,
                                                              outlineColour.b, outlineColour.a});
            if (back != nullptr) {
                Paste(back, static_cast<int>(cx - back->w / 2.0f), static_cast<int>(cy - back->h / 2.0f));
                SDL_FreeSurface(back);
            }
        }
        SDL_Surface* front = TTF_RenderUTF8_Blended(font, text.c_str(), {c.r, c.g, c.b, c.a});
        if (front == nullptr) {
            return false;
        }
        Paste(front, static_cast<int>(cx - front->w / 2.0f), static_cast<int>(cy - front->h / 2.0f));
        SDL_FreeSurface(front);
        return true;
    }
    return false;
}

// The source may have any pixel format and stays with the caller, as only the converted copy is
// freed here. Parts beyond the picture are dropped by Blend, so x and y may be negative.
void Raster::Paste(SDL_Surface* src, int x, int y) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        return;
    }
    for (int sy = 0; sy < converted->h; ++sy) {
        const uint8_t* row = static_cast<const uint8_t*>(converted->pixels) + sy * converted->pitch;
        for (int sx = 0; sx < converted->w; ++sx) {
            const uint8_t* p = row + sx * 4;
            Blend(x + sx, y + sy, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(converted);
}

bool Raster::Save(const std::string& path) const {
    if (surface_ == nullptr) {
        return false;
    }
    // Only a lower-case ".jpg" ending selects JPEG, which carries no alpha; every other name gets
    // PNG.
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    return (jpeg ? IMG_SaveJPG(surface_, path.c_str(), 90) : IMG_SavePNG(surface_, path.c_str())) == 0;
}

// The cache owns the handles, so callers must not close them. The outline is part of the key
// because it is set on the handle, and sharing one would change plain text drawn with the same
// file and size.
TTF_Font* OpenFont(const std::string& file, int size, int outline) {
    const auto key = std::make_tuple(file, size, outline);
    auto& fonts = Fonts();
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (font != nullptr && outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    // A failed open is stored as null too, so the same request is not tried again until CloseFonts
    // empties the cache.
    fonts[key] = font;
    return font;
}

// Every handle OpenFont has returned is invalid afterwards. Call it before TTF_Quit, since closing
// a font needs the library still running.
void CloseFonts() {
    for (auto& entry : Fonts()) {
        if (entry.second != nullptr) {
            TTF_CloseFont(entry.second);
        }
    }
    Fonts().clear();
}

}  // namespace artgen
