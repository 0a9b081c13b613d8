#pragma once
// One row of the list of players without a seat: a round avatar, the display name, the currency icon
// and the cash, on a shaded panel for odd rows. A completed tap (press and release inside the row, no
// move in between) reports OnClickPlayer(row) to the row's listener. The row keeps a copy of the player
// it shows.

#include <string>

#include "screens/CButtonAvatar.h"
#include "table/CTableCore.h"
#include "ui/CBox.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CFrameSinglePlayer : public CFrame {
public:
    // Builds the row of `width` by `height` showing `avatarPicture`; `shaded` puts the panel behind it.
    void Create(int width, int height, const std::string& avatarPicture, bool shaded);
    void SetName(const std::string& name);
    void SetCash(double cash);
    void SetCurrency(const std::string& code);
    void SetAvatar(const std::string& picture);
    // Shows a player: the name, cash and avatar (a picture name or a downloaded link), with the table's
    // currency.
    void Show(const CSeatlessPlayer& player, const std::string& currencyCode);

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;

    const CSeatlessPlayer& GetRecord() const { return record_; }
    double GetCash() const { return cash_; }
    const std::string& GetCurrency() const { return currency_; }
    CText& GetNameText() { return nameText_; }
    CText& GetCashText() { return cashText_; }
    CBox& GetShade() { return shade_; }
    CButtonAvatar& GetAvatar() { return avatar_; }
    // The picture the avatar shows (empty while a link downloads).
    const std::string& GetAvatarPath() const { return avatarPath_; }
    CImage& GetCurrencyIcon() { return currencyIcon_; }

private:
    int pressed_ = 0;
    int touchId_ = -1;
    bool cancelOnMove_ = false;
    bool acceptRepeat_ = false;
    CText nameText_;
    CText cashText_;
    CBox shade_;
    CButtonAvatar avatar_;
    CImage currencyIcon_;
    CSeatlessPlayer record_;
    double cash_ = 0;
    std::string currency_;
    std::string avatarPath_;
};
