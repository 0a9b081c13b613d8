#pragma once
// A node that shows a rectangle of a texture. Its content size is the rectangle's size (or a sheet
// frame's untrimmed size); its default anchor is the centre.
//
// Creation from a file or frame that cannot be loaded returns null and logs why.

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, content size 0 x 0 (the toolkit's plain containers).
    static RefPtr<Sprite> Create();
    // The whole picture `file` (a resource path).
    static RefPtr<Sprite> Create(const std::string& file);
    // The part `rect` of `file`, in pixels from the picture's top-left corner.
    static RefPtr<Sprite> Create(const std::string& file, const Rect& rect);
    static RefPtr<Sprite> CreateWithTexture(const RefPtr<Texture>& texture);
    static RefPtr<Sprite> CreateWithSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet (SpriteFrameCache).
    static RefPtr<Sprite> CreateWithSpriteFrameName(const std::string& name);

    NodeKind GetKind() const override { return NodeKind::Sprite; }

    // Replaces the texture; the rectangle becomes the whole new texture. False (and no change) when the
    // file cannot be loaded.
    bool SetTexture(const std::string& file);
    void SetTexture(const RefPtr<Texture>& texture);
    // Shows the part `rect` of the current texture (top-left origin); the content size follows.
    void SetTextureRect(const Rect& rect);
    void SetSpriteFrame(SpriteFrame* frame);

    const RefPtr<Texture>& GetTexture() const { return texture_; }
    // The shown rectangle in texture pixels, top-left origin (unrotated size for rotated sheet frames).
    const Rect& GetTextureRect() const { return rect_; }
    bool IsTextureRectRotated() const { return rotated_; }
    // Where the texture rectangle is drawn inside the content rectangle (node space, y up): the whole
    // content for plain textures, the trimmed part placed by its offset for sheet frames.
    Rect GetQuadRect() const;
    void SetFlippedX(bool flipped) { flippedX_ = flipped; }
    bool IsFlippedX() const { return flippedX_; }
    void SetFlippedY(bool flipped) { flippedY_ = flipped; }
    bool IsFlippedY() const { return flippedY_; }

    Sprite();

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
