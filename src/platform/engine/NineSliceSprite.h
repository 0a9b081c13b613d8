#pragma once
// A texture cut into nine parts by cap insets and stretched to the content size: the corners keep their
// size, the edges stretch along one axis and the centre along both.

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

namespace engine {

// Distances from the texture rectangle's edges, in texture pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class NineSliceSprite : public Node {
public:
    // The whole picture `file`, with insets of a third of its size on every side (the usual default);
    // null (logged) when the file cannot be loaded.
    static RefPtr<NineSliceSprite> Create(const std::string& file);
    // `capInsets` as a rectangle: the centre part, in texture pixels from the top-left corner.
    static RefPtr<NineSliceSprite> Create(const std::string& file, const Rect& capInsets);

    NodeKind GetKind() const override { return NodeKind::NineSlice; }

    // Sets the drawn size (the content size); the same as SetContentSize.
    void SetPreferredSize(const Size& size) { SetContentSize(size); }
    void SetInsets(const Insets& insets) { insets_ = insets; }
    const Insets& GetInsets() const { return insets_; }
    const RefPtr<Texture>& GetTexture() const { return texture_; }
    // The whole texture rectangle, top-left origin.
    const Rect& GetTextureRect() const { return rect_; }
    // The size of the unstretched picture.
    Size GetOriginalSize() const { return rect_.size; }

    explicit NineSliceSprite(const RefPtr<Texture>& texture);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    Insets insets_;
};

}  // namespace engine
