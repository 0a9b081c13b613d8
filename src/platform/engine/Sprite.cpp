/*
 * Keeps a sprite's texture, source rectangle, rotation, trim offset and content size in step. The
 * creators end in SetTexture or SetSpriteFrame, and each setter replaces the rectangle, rotation
 * and offset together, so nothing from an earlier sheet frame shifts a later picture. GetQuadRect
 * works out the drawn place from that state.
 */
#include "platform/engine/Sprite.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    SetAnchorPoint({0.5f, 0.5f});
}

RefPtr<Sprite> Sprite::Create() {
    return Make<Sprite>();
}

RefPtr<Sprite> Sprite::Create(const std::string& file) {
    const RefPtr<Texture> texture = TextureCache::Instance().AddImage(file);
    if (!texture) {
        Log("Sprite::Create - no picture %s", file.c_str());
        return nullptr;
    }
    return CreateWithTexture(texture);
}

RefPtr<Sprite> Sprite::Create(const std::string& file, const Rect& rect) {
    RefPtr<Sprite> sprite = Create(file);
    if (sprite) {
        sprite->SetTextureRect(rect);
    }
    return sprite;
}

RefPtr<Sprite> Sprite::CreateWithTexture(const RefPtr<Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    RefPtr<Sprite> sprite = Make<Sprite>();
    sprite->SetTexture(texture);
    return sprite;
}

RefPtr<Sprite> Sprite::CreateWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return nullptr;
    }
    RefPtr<Sprite> sprite = Make<Sprite>();
    sprite->SetSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::CreateWithSpriteFrameName(const std::string& name) {
    return CreateWithSpriteFrame(SpriteFrameCache::Instance().GetSpriteFrameByName(name));
}

bool Sprite::SetTexture(const std::string& file) {
    const RefPtr<Texture> texture = TextureCache::Instance().AddImage(file);
    if (!texture) {
        Log("Sprite::SetTexture - no picture %s", file.c_str());
        return false;
    }
    SetTexture(texture);
    return true;
}

void Sprite::SetTexture(const RefPtr<Texture>& texture) {
    texture_ = texture;
    rotated_ = false;
    frameOffset_ = Vec2();
    // A null texture is allowed and leaves an empty sprite of size 0 x 0.
    const Size size = texture ? texture->GetContentSize() : Size();
    rect_ = Rect(0, 0, size.width, size.height);
    SetContentSize(size);
}

void Sprite::SetTextureRect(const Rect& rect) {
    // Negative sizes become 0; the rectangle is not checked against the texture's bounds.
    rect_ =
        Rect(rect.origin.x, rect.origin.y, std::max(0.0f, rect.size.width), std::max(0.0f, rect.size.height));
    rotated_ = false;
    frameOffset_ = Vec2();
    SetContentSize(rect_.size);
}

void Sprite::SetSpriteFrame(SpriteFrame* frame) {
    // A null frame is ignored, and the sprite keeps what it showed.
    if (frame == nullptr) {
        return;
    }
    texture_ = frame->GetTexture();
    rect_ = frame->GetRect();
    rotated_ = frame->IsRotated();
    frameOffset_ = frame->GetOffset();
    // The untrimmed size keeps anchor and layout steady between frames that were trimmed
    // differently.
    SetContentSize(frame->GetOriginalSize());
}

Rect Sprite::GetQuadRect() const {
    const Size& content = GetContentSize();
    // Centres the rectangle, then shifts it by the trim offset. Content 100 x 100 with a 60 x 40
    // rectangle and offset (5, -10) gives the corner (25, 20).
    const float x = (content.width - rect_.size.width) / 2 + frameOffset_.x;
    const float y = (content.height - rect_.size.height) / 2 + frameOffset_.y;
    return Rect(x, y, rect_.size.width, rect_.size.height);
}

}  // namespace engine
