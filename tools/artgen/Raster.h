#pragma once
// A picture being drawn by the placeholder-art generator: an RGBA surface with the few antialiased
// shapes the placeholders are made of, text through SDL_ttf, and writing as PNG or JPEG.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace artgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// `c` with each colour channel moved towards white (t > 0) or black (t < 0) by |t| (0..1).
Rgba Shade(Rgba c, float t);
Rgba WithAlpha(Rgba c, uint8_t a);

class Raster {
public:
    Raster(int width, int height);  // fully transparent
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }
    bool IsValid() const { return surface_ != nullptr; }

    // The alpha of pixel (x, y); 0 outside.
    uint8_t Alpha(int x, int y) const;
    // Blends `c` over pixel (x, y) with `coverage` (0..1) of its alpha; outside pixels are ignored.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    // A vertical gradient over the whole picture, replacing what was there.
    void Gradient(Rgba top, Rgba bottom);
    // A rounded box from (x0, y0) to (x1, y1) with corner `radius`, filled top to bottom from `top`
    // to `bottom`; `stroke` > 0 draws only a band of that width along the edge instead.
    void RoundBox(float x0, float y0, float x1, float y1, float radius, Rgba top, Rgba bottom,
                  float stroke = 0);
    // A disc of `radius` around (cx, cy) shaded from `centre` to `edge`; `stroke` > 0 draws a ring.
    void Disc(float cx, float cy, float radius, Rgba centre, Rgba edge, float stroke = 0);
    // A filled triangle.
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c);

    // Draws UTF-8 `text` centred on (cx, cy) with the largest size of `fontFile` (up to `maxSize`
    // points) that fits in maxWidth by maxHeight. False when the font cannot render it.
    bool Text(const std::string& text, const std::string& fontFile, Rgba c, float cx, float cy,
              float maxWidth, float maxHeight, int maxSize, int outline = 0, Rgba outlineColour = {});
    // Copies `src` (with its alpha) with its top-left corner at (x, y).
    void Paste(SDL_Surface* src, int x, int y);

    // Writes the picture; the format follows the extension (".jpg" JPEG, anything else PNG).
    bool Save(const std::string& path) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
};

// The TrueType fonts the generator draws with, opened once per size (face index 0).
TTF_Font* OpenFont(const std::string& file, int size, int outline = 0);
void CloseFonts();

}  // namespace artgen
