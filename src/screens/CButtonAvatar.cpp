#include "screens/CButtonAvatar.h"

void CButtonAvatar::Load(const std::string& file, int textSize, float scale) {
    pressEffect = false;
    pictureName_ = file;
    CButton::Load(file, textSize, scale);
}

void CButtonAvatar::SetAvatar(const std::string& file) {
    GetNormalImage().SetTexture(file);
}
