/*
 * Loads a picture through the shared texture cache and wraps it in a node that starts at the
 * picture's own size, with insets of a third or taken from a cap rectangle.
 */
#include "platform/engine/NineSliceSprite.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/TextureCache.h"

namespace engine {

// `texture` must not be null, since its size is read at once; Create checks this first.
NineSliceSprite::NineSliceSprite(const RefPtr<Texture>& texture) : texture_(texture) {
    SetAnchorPoint({0.5f, 0.5f});
    const Size size = texture->GetContentSize();
    rect_ = Rect(0, 0, size.width, size.height);
    insets_ = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    SetContentSize(size);
}

RefPtr<NineSliceSprite> NineSliceSprite::Create(const std::string& file) {
    const RefPtr<Texture> texture = TextureCache::Instance().AddImage(file);
    if (!texture) {
        Log("NineSliceSprite::Create - no picture %s", file.c_str());
        return nullptr;
    }
    return Make<NineSliceSprite>(texture);
}

RefPtr<NineSliceSprite> NineSliceSprite::Create(const std::string& file, const Rect& capInsets) {
    RefPtr<NineSliceSprite> sprite = Create(file);
    if (!sprite) {
        return nullptr;
    }
    const Size size = sprite->rect_.size;
    // The cap's far edges become distances from the right and bottom: a 90 by 70 picture with a
    // cap at (30, 20) sized 40 by 20 gives left 30, top 20, right 20, bottom 30. Negative
    // distances become zero.
    Insets insets;
    insets.left = std::max(0.0f, capInsets.MinX());
    insets.top = std::max(0.0f, capInsets.MinY());
    insets.right = std::max(0.0f, size.width - capInsets.MaxX());
    insets.bottom = std::max(0.0f, size.height - capInsets.MaxY());
    sprite->SetInsets(insets);
    return sprite;
}

}  // namespace engine
