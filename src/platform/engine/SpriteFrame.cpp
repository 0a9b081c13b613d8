/*
 * Builds sprite-sheet frames that hold their values as given, with no setters to change them
 * later.
 */
#include "platform/engine/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::Create(const RefPtr<Texture>& texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize) {
    return Make<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

RefPtr<SpriteFrame> SpriteFrame::CreateWithTexture(const RefPtr<Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    const Size size = texture->GetContentSize();
    // No rotation or offset, and equal sizes, so a sprite draws it across its whole content.
    return Create(texture, Rect(0, 0, size.width, size.height), false, Vec2(), size);
}

}  // namespace engine
