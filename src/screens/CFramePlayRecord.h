#pragma once
// One game's row of the own profile's records page: the game's icon and name, and its level (or Elo
// at the chess tables), games played, games won and win rate.

#include <array>
#include <string>

#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CFramePlayRecord : public CFrame {
public:
    CFramePlayRecord() = default;
    ~CFramePlayRecord() override = default;
    // The row's texts are children of its engine node: a copy would share them.
    CFramePlayRecord(const CFramePlayRecord&) = delete;
    CFramePlayRecord& operator=(const CFramePlayRecord&) = delete;

    void Create(int width, int height, const std::string& icon);
    // Game name, level, games and wins; the win rate follows from the last two.
    void SetInfo(const std::string& gameName, const std::string& level, const std::string& games,
                 const std::string& wins);
    // The level caption ("Level", or "Elo" at the chess tables).
    void SetLevelCaption(const std::string& caption) { captions_[0].SetText(caption); }

    CText& GetGameName() { return gameName_; }
    CText& GetCaption(int index) { return captions_[static_cast<size_t>(index)]; }
    // 0 level, 1 games, 2 wins, 3 win rate.
    CText& GetValue(int index) { return values_[static_cast<size_t>(index)]; }

private:
    CImage icon_;
    CText gameName_;
    std::array<CText, 4> captions_;
    std::array<CText, 4> values_;
};
