#include "screens/CFramePlayRecord.h"

#include "screens/ProfileData.h"
#include "util/Layout.h"

void CFramePlayRecord::Create(int width, int height, const std::string& icon) {
    const float g = c::GUI_SCALE;
    CFrame::Create();
    SetSize(width, height);

    icon_.Load(icon);
    icon_.SetAnchorPointCenter();
    icon_.CNode::SetScale(0.5f * g, 0.5f * g);
    const int iconY = static_cast<int>(15 * g) + icon_.GetHeight() / 2;
    icon_.Move(static_cast<int>(155 * g), iconY);
    AddChild(&icon_);

    gameName_.Create(static_cast<int>(60 * g), 1, 0, 1, 2, 0xffffff);
    gameName_.SetWidth(static_cast<int>(300 * g), true);
    gameName_.Move(static_cast<int>(300 * g), iconY);
    AddChild(&gameName_);

    static const char* const kCaptions[] = {"Level", "Ván chơi", "Thắng", "Tỉ lệ"};
    for (size_t i = 0; i < captions_.size(); ++i) {
        const int x = static_cast<int>((670 + 240 * static_cast<int>(i)) * g);
        captions_[i].Create(static_cast<int>(45 * g), 0, 0, 0, 2, 0xffffff);
        captions_[i].SetText(kCaptions[i]);
        captions_[i].Move(x, iconY);
        AddChild(&captions_[i]);
        values_[i].Create(static_cast<int>(45 * g), 0, 0, 0, 2, 0xffffff);
        values_[i].Move(x, iconY + static_cast<int>(60 * g));
        AddChild(&values_[i]);
    }
    values_[0].SetText("1");
}

void CFramePlayRecord::SetInfo(const std::string& gameName, const std::string& level,
                               const std::string& games, const std::string& wins) {
    gameName_.SetText(gameName);
    values_[0].SetText(level);
    values_[1].SetText(games);
    values_[2].SetText(wins);
    values_[3].SetText(profile::WinRateText(wins, games));
}
