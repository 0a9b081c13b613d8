#pragma once
// The round avatar: a picture shown through a circular mask of radius 90 (times the scale) with a
// border ring on top. The header bar, every seat, the own profile and its avatar picker use it. The
// button is a square of the picture's width; pressing it does not shrink it.

#include <string>

#include "platform/engine/ClippingNode.h"
#include "ui/CButton.h"
#include "ui/CImage.h"

class CButtonAvatar : public CButton {
public:
    // The mask's radius before scaling.
    static constexpr float MASK_RADIUS = 90.0f;

    // Builds the avatar from `file` at `scale`; the label's text size is `textSize` times the scale.
    void Load(const std::string& file, int textSize, float scale);
    // Replaces the picture; the mask, the size and the border stay.
    void SetAvatar(const std::string& file);
    // Disables the button, which hides the picture.
    void DisableAvatar() { SetEnable(false); }

    const std::string& GetPictureName() const { return pictureName_; }
    CImage& GetBorder() { return border_; }
    engine::ClippingNode* GetClip() const { return clip_.get(); }

private:
    std::string pictureName_;
    CImage border_;
    engine::RefPtr<engine::ClippingNode> clip_;
};
