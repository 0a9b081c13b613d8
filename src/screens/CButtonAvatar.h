#pragma once
// The round avatar: a picture shown through a circular mask with a border ring on top. The header
// bar, every seat, the own profile and its avatar picker use it.

#include <string>

#include "ui/CButton.h"

class CButtonAvatar : public CButton {
public:
    // Builds the avatar from `file` at `scale`; the label's text size is `textSize` times the scale.
    void Load(const std::string& file, int textSize, float scale);
    // Replaces the picture; the mask, the size and the border stay.
    void SetAvatar(const std::string& file);
    // Disables the button, which hides the picture.
    void DisableAvatar() { SetEnable(false); }

    const std::string& GetPictureName() const { return pictureName_; }

private:
    std::string pictureName_;
};
