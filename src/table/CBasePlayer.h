#pragma once
// The seat shown at every table: one player's avatar, display name, money with the currency icon,
// the turn ring, the chat bubble and emoji, the result effect and the floating money and experience
// texts. Every table's seat class derives from it and calls Create first in its own creation step.
//
// Seats are members of their table stage, built once and then filled (SetPlayerInfo), emptied (Leave)
// and refilled; nothing creates a seat per use. The seat knows nothing of a game's rules.
//
// The money count-up runs from the engine's scheduler under the name "changecash" on the seat's own
// engine node, so it goes with the node; its callback holds its own wrappers of the text and icon it
// writes, never the seat itself.
//
// Avatar values come from the server: an http URL is downloaded; a value of letters, digits, '_' and
// '-' names a picture (up to 2 characters a numbered one); anything else shows the default avatar.

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

#include "app/CGlobal.h"
#include "platform/sfs2x/Entities/User.h"
#include "screens/CButtonAvatar.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CMarquee.h"
#include "ui/CProgress.h"
#include "ui/CText.h"

class CBasePlayer : public CFrame, public CGlobal {
public:
    // The result effect: 1 the sun with a violet caption, 2 rain with a white caption; every other kind
    // rain with a violet caption.
    enum PlayerEffectType { EFFECT_0 = 0, EFFECT_SUNNY = 1, EFFECT_RAINY_WHITE = 2, EFFECT_3 = 3 };

    // The seconds a cash change takes to count up to the new amount.
    static constexpr float COUNT_UP_SECONDS = 0.5f;
    static constexpr const char* COUNT_UP_KEY = "changecash";
    static constexpr float CHAT_SECONDS = 3.0f;

    CBasePlayer() = default;
    // A seat is a frame: it is never copied (SetPlayerInfo copies another seat's values).
    CBasePlayer(const CBasePlayer&) = delete;
    CBasePlayer& operator=(const CBasePlayer&) = delete;
    ~CBasePlayer() override = default;

    // Creates and places every widget; the seat starts free.
    void Create(float scale);

    // ---- filling
    // From a server user's variables "UserID", "DisplayName", "UserCash", "UserAvatar", "Sex",
    // "UserVipID" and "Star".
    void SetPlayerInfo(boost::shared_ptr<Sfs2X::Entities::User> user, bool ready);
    void SetPlayerInfo(std::string userId, std::string userName, std::string displayName, double cash,
                       std::string avatar, int sex, int vip, double star, bool ready);
    void SetPlayerInfo(const CBasePlayer& other);
    // Empties the seat (its server seat number becomes -1). A table's seat class that keeps values
    // of its own replaces it and calls this one, so every emptying of a seat runs the whole clean-up.
    virtual void Leave();

    // ---- values
    std::string GetUserId() const { return userId_; }
    std::string GetDisplayName() const;
    void SetDisplayName(std::string name);
    std::string _GetUserName() const { return userName_; }
    void SetUserName(std::string name);  // also shows the name box
    double GetUserCash() const { return cash_; }
    void SetUserCash(double cash);  // starts the count-up
    std::string GetUserAvatar() const { return avatar_; }
    void SetUserAvatar(std::string avatar);  // shows the picture and marks the seat occupied
    int GetUserSex() const { return sex_; }
    int GetUserVip() const { return vip_; }
    void SetUserVip(int vip) { vip_ = vip; }
    double GetUserStar() const { return star_; }
    void SetUserStar(double star) { star_ = star; }
    std::string GetCurrencyCode() const { return currencyCode_; }
    void SetCurencyCode(std::string code);  // also changes the icon
    bool IsReady() const { return ready_; }
    void SetReady(bool ready);  // tints the avatar
    bool IsActive() const { return active_; }
    void SetActive(bool active);  // freeing clears the seat's face
    // The seat number the server gives the player (-1 while the seat is free).
    int GetSeatNumber() const { return seatNumber_; }
    void SetSeatNumber(int number) { seatNumber_ = number; }
    int GetStyle() const { return style_; }
    void SetStyle(int style);

    // ---- effects
    void SetEffect(PlayerEffectType kind, std::string caption);
    void SetEarnExp(std::string text);
    // The chat bubble with `text`, or with `isIcon` the emoji of that name ("Emo_01" to "Emo_30").
    void ShowChatMessage(std::string text, bool isIcon);
    // Floats a money change; |amount| <= 1 shows nothing.
    void ShowCashAffect(double amount);
    // The turn ring at p percent (clamped to 0 to 100; not-a-number shows an empty ring).
    void SetTurnPercent(float p);

    // A tap on the avatar: the other-player popup on an occupied seat, the invitation on a free one.
    void OnClickButton(CButton* button) override;
    void UserInfo_OnClick();
    void Invite_OnClick() {}

    // The picture path an avatar value shows (empty for a download).
    static std::string AvatarPicture(const std::string& avatar);
    // The picture of an emoji name, empty for anything but the thirty emoji.
    static std::string EmojiPicture(const std::string& name);

    // ---- the parts, for tables that place things by them and for tests
    CButtonAvatar& GetAvatarButton() { return avatarButton_; }
    CImage& GetAvatarImage() { return avatarButton_.GetNormalImage(); }
    CProgress& GetTurnRing() { return turnRing_; }
    CImage& GetCardBadge() { return cardBadge_; }
    CBox& GetNameBox() { return nameBox_; }
    CBox& GetChatBox() { return chatBox_; }
    CText& GetChatText() { return chatText_; }
    CText& GetCashText() { return cashText_; }
    CImage& GetCurrencyIcon() { return currencyIcon_; }
    CImage& GetEmoji() { return emoji_; }
    CImage& GetEffectImage() { return effectImage_; }
    CText& GetEffectText() { return effectText_; }
    CText& GetCashEffectText() { return cashEffectText_; }
    CText& GetExpText() { return expText_; }
    // The picture the avatar shows now (a download keeps the value's path until it arrives).
    const std::string& GetAvatarPath() const { return avatarPath_; }
    const std::string& GetEmojiPath() const { return emojiPath_; }
    const std::string& GetCurrencyPath() const { return currencyPath_; }
    const std::string& GetEffectPath() const { return effectPath_; }

private:
    struct Home {
        int x = 0;
        int y = 0;
    };
    struct CountUp {
        double from = 0;
        double to = 0;
        float time = 0;
    };

    void ShowPicture(const std::string& path);
    void PlaceCurrencyIcon(int gap);
    void PlaceChatBubble();
    void StopEffects();
    void Tint(bool bright);

    // widgets
    CText cashText_;
    CText effectText_;
    CText cashEffectText_;
    CText expText_;
    CText chatText_;
    CMarquee nameRunner_;
    CImage currencyIcon_;
    CImage effectImage_;
    CImage emoji_;
    CButtonAvatar avatarButton_;
    CProgress turnRing_;
    CImage cardBadge_;
    CImage chatTail_;
    CBox nameBox_;
    CBox chatBox_;

    // the player's values
    int style_ = 0;
    int seatNumber_ = -1;
    Home cashHome_;  // where the floating money and experience texts rest between flights
    Home expHome_;
    std::string avatar_ = "1";
    std::string userId_;
    std::string userName_;
    int sex_ = 1;
    double cash_ = 0;
    int vip_ = 0;
    double star_ = 0;
    std::string currencyCode_;
    bool ready_ = false;
    bool active_ = false;
    float scale_ = 1.0f;
    std::shared_ptr<CountUp> countUp_ = std::make_shared<CountUp>();

    std::string avatarPath_;
    std::string emojiPath_;
    std::string currencyPath_;
    std::string effectPath_;
};
