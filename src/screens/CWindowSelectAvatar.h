#pragma once
// The own profile's avatar picker: sixteen faces in rows of four in a scrolling view. A tap on one
// asks the profile to change the avatar to it and closes the picker.

#include <array>

#include "ui/CButton.h"
#include "ui/CScrollView.h"
#include "ui/CWindow.h"

class CWindowSelectAvatar : public CWindow {
public:
    static constexpr int AVATAR_COUNT = 16;

    void Create();
    void InitLang();
    void OnClickButton(CButton* button) override;

    CButton& GetAvatar(int index) { return avatars_[static_cast<size_t>(index)]; }
    // The value sent for avatar `index` (0 first): "avatar" and its number.
    static std::string AvatarValue(int index);

private:
    CScrollView view_;
    std::array<CButton, AVATAR_COUNT> avatars_;
};
