#pragma once
// The main menu (stage 1): a horizontally scrolling row of game tiles, a news ticker near the top and
// a footer with the own-profile, leaderboard, reward-exchange, shop and mail buttons (mail with the
// unread counter, profile with the pending friend requests). The header bar above it is the screen
// manager's. It holds the main-menu controller; showing the screen starts it, and a tile hands its
// game to it.
//
// The tiles are rebuilt on every game list; the storage is replaced whole after the old tiles have
// left the row, so no widget that the row or a frame still lists is ever moved.

#include <memory>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "screens/CButtonGame.h"
#include "screens/CGameMenuController.h"
#include "screens/GameInfo.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CMarquee.h"
#include "ui/CScrollView.h"

class CFrameMainMenu : public CGlobal, public CFrame {
public:
    CButton btnUserInfo;
    CButton btnRank;
    CButton btnChangeGift;
    CButton btnSpare;
    CButton btnBuyMoney;
    CButton btnMail;
    CScrollView scrollGames;
    CMarquee marqueeNews;
    CGameMenuController controller;
    int tileCount = 0;

    void Create();
    void InitLang() {}
    // Pumps the server's events.
    void OnUpdate(float dt);
    // Showing sets the menu background, empties the row and starts the controller.
    void SetVisible(bool visible);
    // Builds one tile per game with an icon, in list order, then hides the busy overlay.
    void CreateButtonGame(std::vector<GameInfo> games);
    void SetEmailUnread(int count);
    void SetFriendStatusCount(int count);
    // Hides what the store review must not see: shop, profile, leaderboard, mail and the ticker.
    void HideReviewedFeatures();
    void OnClickButton(CButton* button) override;

    // The customer-service number the header's support button dials.
    const std::string& GetSupportNumber() const { return supportNumber_; }
    void SetSupportNumber(const std::string& number) { supportNumber_ = number; }
    const std::vector<std::unique_ptr<CButtonGame>>& GetTiles() const { return tiles_; }

private:
    void ClearTiles();

    std::vector<std::unique_ptr<CButtonGame>> tiles_;
    std::string supportNumber_;
};
