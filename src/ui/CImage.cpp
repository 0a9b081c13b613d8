/*
 * Puts a sprite behind the widget and keeps download claims in step with the picture it shows.
 * Load and LoadWithSpriteFrame wrap a new sprite, while the texture and frame setters repaint the
 * wrapped one and leave it alone when there is none. Both kinds void the ticket before they look
 * at their input, so a pending download loses its claim even when the new picture turns out to be
 * missing.
 */
#include "ui/CImage.h"

#include <sstream>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"

// The base part is copied, so this image now drives the other's engine node. Its own earlier
// ticket expires, while the other image's ticket stays valid. Self-assignment changes nothing, so
// a running download keeps its claim.
CImage& CImage::operator=(const CImage& other) {
    if (this != &other) {
        CNode::operator=(other);
        VoidTickets();
    }
    return *this;
}

engine::Sprite* CImage::GetSprite() const {
    return dynamic_cast<engine::Sprite*>(GetEngineNode());
}

void CImage::Load(const std::string& file, int x, int y, int w, int h, bool /*sixteenBit*/) {
    VoidTickets();
    engine::RefPtr<engine::Sprite> sprite;
    if (w > 0 && h > 0) {
        sprite = engine::Sprite::Create(file, engine::Rect(static_cast<float>(x), static_cast<float>(y),
                                                           static_cast<float>(w), static_cast<float>(h)));
    } else {
        sprite = engine::Sprite::Create(file);
    }
    // Only the wrapper's reference changes here. The new sprite has no engine parent until the
    // widget is passed to AddChild, so load first and add afterwards.
    SetEngineNode(sprite ? sprite : engine::Sprite::Create());
    SetAnchorPointScale(0.0f, 0.0f);
}

void CImage::LoadWithSpriteFrame(engine::SpriteFrame* frame) {
    VoidTickets();
    engine::RefPtr<engine::Sprite> sprite =
        frame != nullptr ? engine::Sprite::CreateWithSpriteFrame(frame) : nullptr;
    SetEngineNode(sprite ? sprite : engine::Sprite::Create());
}

void CImage::LoadImg(const std::string& descriptor) {
    const std::string text = engine::FileUtils::Instance().GetStringFromFile(descriptor);
    std::istringstream words(text);
    std::string file;
    float ax = 0;
    float ay = 0;
    // The name ends at the first blank. In "img/a.txt", the text "b.png 32 48" loads "img/b.png"
    // with its anchor at pixel (32, 48). An empty or incomplete text keeps the present picture and
    // its ticket.
    if (!(words >> file >> ax >> ay)) {
        engine::Log("CImage::LoadImg - bad descriptor %s", descriptor.c_str());
        return;
    }
    const size_t slash = descriptor.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : descriptor.substr(0, slash + 1);
    Load(folder + file);
    // Has to follow Load, which resets the anchor to the corner and supplies the content size that
    // a pixel anchor is divided by.
    SetAnchorPoint(static_cast<int>(ax), static_cast<int>(ay));
}

void CImage::SetTexture(const std::string& file) {
    VoidTickets();
    if (engine::Sprite* sprite = GetSprite()) {
        sprite->SetTexture(file);
        SetAnchorPointCenter();
    }
}

void CImage::SetTexture(const engine::RefPtr<engine::Texture>& texture) {
    VoidTickets();
    engine::Sprite* sprite = GetSprite();
    if (sprite != nullptr && texture) {
        sprite->SetTexture(texture);
    }
}

// A null frame keeps picture and anchor but still voids the ticket.
void CImage::SetImageFrame(engine::SpriteFrame* frame) {
    SetDisplayFrame(frame);
    if (IsCreated() && frame != nullptr) {
        SetAnchorPointCenter();
    }
}

void CImage::SetDisplayFrame(engine::SpriteFrame* frame) {
    VoidTickets();
    engine::Sprite* sprite = GetSprite();
    if (sprite != nullptr && frame != nullptr) {
        sprite->SetSpriteFrame(frame);
    }
}

engine::Texture* CImage::GetTexture() const {
    engine::Sprite* sprite = GetSprite();
    return sprite != nullptr ? sprite->GetTexture().get() : nullptr;
}

// ticket_ holds the only strong reference, so replacing it expires the ticket handed out before.
// The number inside is never read.
CImage::Ticket CImage::TakeDownloadTicket() {
    ticket_ = std::make_shared<const int>(0);
    return ticket_;
}
