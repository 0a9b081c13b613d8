#pragma once
// One picture: a whole image file, a rectangle of a file, or a frame of a loaded sprite sheet. It takes
// no touches. A missing picture leaves an empty sprite, so the widget still exists and lays out at 0.
//
// Picture downloads target an image through a ticket (TakeDownloadTicket): any later picture set on the
// image, a later download, a copy or the image's destruction voids the earlier ticket, so a late answer
// never paints a picture the image no longer stands for.

#include <memory>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Texture.h"
#include "ui/CNode.h"

class CImage : public CNode {
public:
    // A download's claim on this image; expired once the image moved on.
    using Ticket = std::weak_ptr<const int>;

    CImage() = default;
    ~CImage() override = default;
    // A copy drives the same engine node but holds no download ticket of the original.
    CImage(const CImage& other) : CNode(other) {}
    CImage& operator=(const CImage& other);

    // The whole file, or its rectangle (x, y, w, h) from the top-left when w and h are positive,
    // anchored at the top-left corner. The 16-bit flag only changes the texture format on the phone.
    void Load(const std::string& file, int x = 0, int y = 0, int w = 0, int h = 0, bool sixteenBit = false);
    // A frame of a loaded sheet, anchored at its centre.
    void LoadWithSpriteFrame(engine::SpriteFrame* frame);
    // Loads through a descriptor file: an image name relative to the descriptor, anchor x and y.
    void LoadImg(const std::string& descriptor);

    // Another file, anchored at its centre.
    void SetTexture(const std::string& file);
    // Another texture, anchor unchanged.
    void SetTexture(const engine::RefPtr<engine::Texture>& texture);
    // Another sheet frame, anchored at its centre.
    void SetImageFrame(engine::SpriteFrame* frame);
    // Another sheet frame, anchor unchanged.
    void SetDisplayFrame(engine::SpriteFrame* frame);
    engine::Texture* GetTexture() const;

    // Voids every earlier ticket and returns a new one for a download that is about to start.
    Ticket TakeDownloadTicket();

private:
    engine::Sprite* GetSprite() const;
    void VoidTickets() { ticket_.reset(); }

    std::shared_ptr<const int> ticket_;
};
