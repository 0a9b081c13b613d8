#include "screens/CFrameMainMenu.h"

#include "net/CNetwork.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

void LoadFooterButton(CButton& button, const char* picture, int textSize, int x, int y, CFrame& parent) {
    button.Load(picture, textSize, c::GUI_SCALE);
    button.Move(x, y);
    parent.AddChild(&button);
}

}  // namespace

void CFrameMainMenu::Create() {
    CFrame::Create();
    const int W = c::WINDOW_WIDTH;
    const int H = c::WINDOW_HEIGHT;
    marqueeNews.Create("", c::Scaled(1200), c::Scaled(50), 40, c::GUI_SCALE);
    marqueeNews.Move(W / 2, c::Scaled(155));
    AddChild(&marqueeNews);

    CImage footer;
    footer.Load(asset::IMG_FOOTER);
    footer.SetAnchorPointCenter();
    footer.SetScale(c::GUI_SCALE);
    footer.Move(W / 2, H - footer.GetHeight() / 2);
    AddChild(&footer);

    btnChangeGift.Load(asset::BTN_CHANGE_GIFT, 50, c::GUI_SCALE);
    btnChangeGift.Move(W / 2, H - btnChangeGift.GetHeight() / 2 - c::Scaled(10));
    AddChild(&btnChangeGift);
    const int rowY = btnChangeGift.GetY() + c::Scaled(10);
    LoadFooterButton(btnBuyMoney, asset::BTN_BUY_MONEY, 35, btnChangeGift.GetX() - c::Scaled(350), rowY,
                     *this);
    btnMail.Load(asset::BTN_MAIL, 30, c::GUI_SCALE);
    btnMail.LoadNotification(c::Scaled(-20), c::Scaled(-25), 30, c::GUI_SCALE);
    btnMail.SetNotification(0);
    btnMail.Move(btnBuyMoney.GetX() - c::Scaled(350), rowY);
    AddChild(&btnMail);
    LoadFooterButton(btnRank, asset::BTN_RANK, 35, btnChangeGift.GetX() + c::Scaled(350), rowY, *this);
    LoadFooterButton(btnUserInfo, asset::BTN_USER_INFO, 35, btnRank.GetX() + c::Scaled(350), rowY, *this);

    CImage cloud;
    cloud.Load(asset::IMG_CLOUD);
    cloud.SetScale(1.5f * c::GUI_SCALE);
    cloud.Move(c::Scaled(-200), H / 2 - c::Scaled(350));
    AddChild(&cloud);
    scrollGames.Create(W, c::Scaled(720), true);
    scrollGames.Move(0, H / 2 - c::Scaled(720) / 2 + c::Scaled(45));
    scrollGames.EnableBounce(true);
    AddChild(&scrollGames);
    CImage cloud2;
    cloud2.Load(asset::IMG_CLOUD);
    cloud2.SetScale(-1.5f * c::GUI_SCALE, 1.5f * c::GUI_SCALE);
    cloud2.Move(W - cloud2.GetWidth() + c::Scaled(200), H / 2 + c::Scaled(180));
    AddChild(&cloud2);
    CFrame::SetVisible(false);
}

void CFrameMainMenu::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CFrameMainMenu::SetVisible(bool visible) {
    CFrame::SetVisible(visible);
    if (!visible) {
        return;
    }
    CImage& background = Gui.imgBackground;
    background.SetTexture(asset::IMG_BACKGROUND_1);
    const float pictureHeight = background.GetEngineNode()->GetContentSize().height;
    if (pictureHeight > 0) {
        background.SetScale(static_cast<float>(c::WINDOW_HEIGHT) / pictureHeight);
    }
    ClearTiles();
    controller.Start();
}

void CFrameMainMenu::ClearTiles() {
    scrollGames.RemoveAllChild();
    tiles_.clear();
    tileCount = 0;
}

void CFrameMainMenu::CreateButtonGame(std::vector<GameInfo> games) {
    ClearTiles();
    tileCount = static_cast<int>(games.size());
    int placed = 0;
    int previousWidth = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        tiles_.push_back(std::make_unique<CButtonGame>());
        CButtonGame& tile = *tiles_.back();
        const GameInfo& game = games[i];
        if (game.gameTypeIcon.empty() || !CFunction::IsSafeFileName(game.gameTypeIcon)) {
            continue;
        }
        tile.icon = game.gameTypeIcon;
        tile.Load(assets::GameIcon(game.gameTypeIcon), 22, 0.95f * c::GUI_SCALE);
        tile.SetAnchorPointCenter();
        tile.cancelOnMove = true;
        tile.pressEffect = false;
        tile.tag = static_cast<int>(i);
        tile.zone = game.gameTypeID;
        tile.name = game.gameTypeName;
        tile.serverId = game.gameServerId;
        tile.host = game.gameHost;
        tile.port = game.gamePort;
        if (placed == 0) {
            previousWidth = tile.GetWidth();
        }
        tile.Move(tile.GetWidth() / 2 + (previousWidth + c::Scaled(30)) * placed, c::Scaled(720) / 2);
        tile.SetZOrder(1);
        scrollGames.AddChild(&tile);
        tile.HandleEventCallback(this);
        previousWidth = tile.GetWidth();
        ++placed;
    }
    Gui.HideLoading();
}

void CFrameMainMenu::SetEmailUnread(int count) {
    btnMail.SetNotification(count);
}

void CFrameMainMenu::SetFriendStatusCount(int count) {
    btnUserInfo.SetText(count > 0 ? std::to_string(count) : std::string());
    btnUserInfo.GetLabel().SetVisible(count > 0);
}

void CFrameMainMenu::HideReviewedFeatures() {
    for (CNode* node :
         std::initializer_list<CNode*>{&btnBuyMoney, &btnUserInfo, &btnRank, &btnMail, &marqueeNews}) {
        node->SetVisible(false);
    }
}

void CFrameMainMenu::OnClickButton(CButton* button) {
    if (button == &btnRank) {
        Gui.windowHighScore.Show();
    } else if (button == &btnBuyMoney) {
        Gui.windowShop.Show();
    } else if (button == &btnMail) {
        Gui.windowMail.Show();
    } else if (button == &btnChangeGift) {
        Gui.windowChangeGift.Show();
    } else if (button == &btnUserInfo) {
        Gui.windowUserInfo.ShowUserInfo();
    } else {
        for (const auto& tile : tiles_) {
            if (button == tile.get()) {
                Gui.ShowLoading();
                Gui.currentGameIcon = tile->icon;
                Gui.currentGameName = tile->name;
                controller.ShowGameTable(tile->zone, tile->name, tile->host, tile->port, tile->serverId);
                return;
            }
        }
    }
}
