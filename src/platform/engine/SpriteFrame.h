#pragma once
// One picture of a sprite sheet: where it sits in the sheet's texture and how it was trimmed.

#include "platform/engine/Geometry.h"
#include "platform/engine/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect`: the picture's rectangle in texture pixels from the texture's top-left corner, with the
    // picture's own (unrotated) width and height; when `rotated` the picture is stored turned a quarter
    // clockwise and covers rect.height x rect.width pixels of the texture. `offset`: the trimmed picture's
    // centre relative to the untrimmed one (y up). `originalSize`: the untrimmed size.
    static RefPtr<SpriteFrame> Create(const RefPtr<Texture>& texture, const Rect& rect, bool rotated,
                                      const Vec2& offset, const Size& originalSize);
    // A frame that is a whole texture.
    static RefPtr<SpriteFrame> CreateWithTexture(const RefPtr<Texture>& texture);

    const RefPtr<Texture>& GetTexture() const { return texture_; }
    const Rect& GetRect() const { return rect_; }
    bool IsRotated() const { return rotated_; }
    const Vec2& GetOffset() const { return offset_; }
    const Size& GetOriginalSize() const { return originalSize_; }

    SpriteFrame(const RefPtr<Texture>& texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize)
        : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
