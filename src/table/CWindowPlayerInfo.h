#pragma once
// The other-player popup of a table, a permanent window of the screen manager: the tapped player's
// avatar, VIP name, game id, display name, level (Elo at the chess tables), sex, win rate, number of
// games and money, with a kick button for the table's owner and a friend button (built hidden). Its
// controller asks for the profile; the window opens when the answer arrives.

#include "platform/engine/ClippingNode.h"
#include "table/CPlayerInfoController.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowPlayerInfo : public CWindow {
public:
    // The rows of captions and values, in their order.
    enum Row { ROW_ID = 0, ROW_NAME, ROW_LEVEL, ROW_SEX, ROW_WIN_RATE, ROW_GAMES, ROW_COUNT };

    CWindowPlayerInfo() : controller_(*this) {}

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    void SetVisible(bool visible) override;
    // The close button, then the friend and kick buttons.
    void OnClickButton(CButton* button) override;

    CPlayerInfoController& GetController() { return controller_; }
    CText& GetCaption(Row row) { return captions_[row]; }
    CText& GetValue(Row row) { return values_[row]; }
    CText& GetVipName() { return vipName_; }
    CText& GetMoney() { return money_; }
    CImage& GetAvatar() { return avatar_; }
    CButton& GetKickButton() { return kick_; }
    CButton& GetFriendButton() { return friend_; }

private:
    CText vipName_;
    CText captions_[ROW_COUNT];
    CText money_;
    CText values_[ROW_COUNT];
    CImage currencyIcon_;
    CImage avatar_;
    engine::RefPtr<engine::ClippingNode> clip_;
    CImage avatarBorder_;
    CButton kick_;
    CButton friend_;
    CPlayerInfoController controller_;
};
