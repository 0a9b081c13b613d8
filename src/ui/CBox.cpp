/*
 * Draws a panel that keeps its corners undistorted at different sizes. The nine-piece Create cuts
 * the texture once and leaves sizes and positions to Layout, which ResizeBox runs again later. The
 * other two ways of building fix the size, and ResizeBox leaves such boxes alone.
 */
#include "ui/CBox.h"

#include <algorithm>

#include "platform/engine/NineSliceSprite.h"

namespace {

// The tables in Create and Layout list their entries in this order, so it can't be changed in one
// place only.
enum Piece { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };

}  // namespace

void CBox::Create(int w, int h, const std::string& file, int textureSize, int corner, float scale) {
    CNode::Create();
    horizontal_ = false;
    textureSize_ = textureSize;
    corner_ = corner;
    scale_ = scale;
    const int t = textureSize;
    const int c = corner;
    // Source rectangles in texture pixels from the top-left corner: the edges and the centre are one
    // pixel wide or high and stretched.
    const int rects[PIECES][4] = {
        {0, 0, c, c},     {t / 2, 0, 1, c}, {t - c, 0, c, c}, {0, t - c, c, 1},     {c, c, 1, 1},
        {t - c, c, c, 1}, {0, t - c, c, c}, {c, t - c, 1, c}, {t - c, t - c, c, c},
    };
    // With a texture of 70 and corners of 30, the right-hand pieces start at x = 40 and the top
    // edge is the single column at x = 35.
    for (int i = 0; i < PIECES; ++i) {
        pieces_[i].Load(file, rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
        AddChild(&pieces_[i]);
    }
    Layout(w, h);
}

// An edge piece is one pixel thick in the texture, so its scale factor equals the length to cover.
// For 820 by 100 with corner 30 and scale 0.5, corners take 15, the right column starts at 805,
// and the middle stretches by 790 and 70. Sizes under two scaled corners would make the stretch
// negative.
void CBox::Layout(int w, int h) {
    SetSize(w, h);
    const float s = scale_;
    const float sc = s * corner_;
    const int k = static_cast<int>(sc);
    const int right = static_cast<int>(w - sc);
    const int bottom = static_cast<int>(h - sc);
    const float across = w - 2 * sc;
    const float down = h - 2 * sc;
    struct Place {
        int x, y;
        float sx, sy;
    };
    const Place places[PIECES] = {
        {0, 0, s, s},      {k, 0, across, s},      {right, 0, s, s},
        {0, k, s, down},   {k, k, across, down},   {right, k, s, down},
        {0, bottom, s, s}, {k, bottom, across, s}, {right, bottom, s, s},
    };
    for (int i = 0; i < PIECES; ++i) {
        pieces_[i].SetScale(places[i].sx, places[i].sy);
        pieces_[i].Move(places[i].x, places[i].y);
    }
}

void CBox::Create(const std::string& file, int w, int h) {
    engine::RefPtr<engine::NineSliceSprite> sprite = engine::NineSliceSprite::Create(file);
    // If the sprite can't be made, the box is an empty node that still reports the requested size.
    if (!sprite) {
        CNode::Create();
    } else {
        sprite->SetContentSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
        SetEngineNode(sprite);
    }
    SetSize(w, h);
}

// Only the height is scaled: caps keep their texture width, so w = 300 with caps of 20 leaves 260
// for the middle. A texture height of 0 gives factor 0 instead of a division by zero.
void CBox::CreateHorizontal(int w, int h, const std::string& file, int textureWidth, int textureHeight,
                            int capWidth) {
    CNode::Create();
    horizontal_ = true;
    SetSize(w, h);
    const float f = textureHeight != 0 ? static_cast<float>(h) / textureHeight : 0.0f;
    const int g = capWidth;
    pieces_[kTopLeft].Load(file, 0, 0, g, textureHeight);
    pieces_[kTopLeft].Move(0, 0);
    pieces_[kTopLeft].SetScale(1, f);
    pieces_[kTop].Load(file, g, 0, 1, textureHeight);
    pieces_[kTop].Move(g, 0);
    pieces_[kTop].SetScale(static_cast<float>(w - 2 * g), f);
    pieces_[kTopRight].Load(file, textureWidth - g, 0, g, textureHeight);
    pieces_[kTopRight].Move(w - g, 0);
    pieces_[kTopRight].SetScale(1, f);
    for (int i : {kTopLeft, kTop, kTopRight}) {
        AddChild(&pieces_[i]);
    }
}

void CBox::ResizeBox(int w, int h) {
    // The centre piece is loaded only by the nine-piece Create, so this also skips a single-sprite
    // box and one not built yet.
    if (horizontal_ || !pieces_[kCenter].IsCreated()) {
        return;
    }
    Layout(w, std::max(h, 2 * corner_));
}
