#pragma once
// One leaderboard row: a round avatar, name, rank (a medal for the first three of a money board, else the
// number), badge, win count and amount, by kind: 0 a money board, 1 a per-game board, 2 the VIP board.
// An avatar address is downloaded into the row's own picture, so a late answer for a freed row
// paints nothing.

#include <string>

#include "app/CGlobal.h"
#include "platform/engine/ClippingNode.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CFrameSingleHighScore : public CFrame, public CGlobal {
public:
    enum Kind { KIND_MONEY = 0, KIND_GAME = 1, KIND_VIP = 2 };
    static constexpr int ROW_WIDTH = 1380;
    static constexpr int ROW_HEIGHT = 100;

    void Create(int w, int h, int kind);
    // The rank from 1.
    void SetIndex(int rank);
    void SetName(const std::string& name);
    void SetAvatar(const std::string& avatar);
    void SetBagde(const std::string& badge);
    void SetWinCount(int won, int total);
    void SetTotalCash(double amount);

    int GetKind() const { return kind_; }
    CText& GetName() { return name_; }
    CText& GetRankText() { return rankText_; }
    CImage& GetRankImage() { return rankImage_; }
    CText& GetBadge() { return badge_; }
    CText& GetWinCount() { return winCount_; }
    CText& GetAmount() { return amount_; }
    CImage& GetAvatar() { return avatar_; }

private:
    int kind_ = KIND_MONEY;
    CNode avatarHolder_;
    engine::RefPtr<engine::ClippingNode> clip_;
    CImage avatar_;
    CText name_;
    CImage rankImage_;
    CText rankText_;
    CText badge_;
    CText winCount_;
    CImage currency_;
    CText amount_;
    CImage line_;
};
