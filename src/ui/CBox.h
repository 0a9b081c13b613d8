#pragma once
// A resizable panel drawn from one small square texture cut into nine pieces: the corners keep their
// (scaled) size, the edges and the centre stretch. Every window frame, title plate, chat bubble and
// list background is a box. A horizontal box has three pieces (two caps and a stretched middle) and
// cannot be resized.

#include <string>

#include "ui/CFrame.h"
#include "ui/CImage.h"

class CBox : public CFrame {
public:
    CBox() = default;
    ~CBox() override = default;
    // A frame, so never copied.
    CBox(const CBox&) = delete;
    CBox& operator=(const CBox&) = delete;

    // A w by h box from `file`, a square texture of textureSize pixels with corners of `corner`
    // texture pixels, the corners drawn at `scale`.
    void Create(int w, int h, const std::string& file, int textureSize, int corner, float scale);
    // The whole box as one engine nine-slice sprite of content size (w, h).
    void Create(const std::string& file, int w, int h);
    // Two caps of `capWidth` and a stretched middle, from a textureWidth by textureHeight texture.
    void CreateHorizontal(int w, int h, const std::string& file, int textureWidth, int textureHeight,
                          int capWidth);
    // Lays the pieces out again for (w, h); the height is at least two unscaled corners.
    void ResizeBox(int w, int h);

    // The pieces, in the order top-left, top, top-right, left, centre, right, bottom-left, bottom,
    // bottom-right (a horizontal box uses the first three as left cap, middle and right cap).
    static constexpr int PIECES = 9;
    const CImage& GetPiece(int index) const { return pieces_[index]; }

private:
    void Layout(int w, int h);

    CImage pieces_[PIECES];
    bool horizontal_ = false;
    int textureSize_ = 0;
    int corner_ = 0;
    float scale_ = 1.0f;
};
