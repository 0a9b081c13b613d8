#pragma once
// Drives the player's own profile window: requests the profile when the window opens and fills the
// window from the answer, sends the profile's forms (edit information, create an account, change the
// login password, create or change the trade password, transfer money, change the avatar), loads the
// per-game records and the transaction history, and reacts to the answers.
//
// The answers reach it through the main menu's response handler while the profile window is
// visible. Every instance acts on the screen manager's one profile window and keeps its state there
// (CWindowUserInfo::ProfileState), so the window's own controller and any other instance that
// forwards answers behave the same.
//
// Typed passwords leave the device only as their MD5 digests and are kept nowhere but in the form's
// boxes until the form closes; a new login password waits in the profile state for the server's
// confirmation, and then becomes the remembered password.

#include <boost/shared_ptr.hpp>

#include <string>

#include "app/CGlobal.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/IEventHandle.h"

class CWindowUserInfo;

class CGameUserInfoController : public CGlobal, public IEventHandle {
public:
    using ParamsPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    // Transaction types of the history's sub-tabs.
    static constexpr int TRANS_TOP_UP = 1;
    static constexpr int TRANS_TRANSFER = 2;
    static constexpr int TRANS_GAME = 3;
    static constexpr int TRANS_REWARD = 4;
    // What the password form does.
    static constexpr int MODE_LOGIN_PASSWORD = 1;
    static constexpr int MODE_CREATE_TRADE_PASSWORD = 2;
    static constexpr int MODE_CHANGE_TRADE_PASSWORD = 3;

    // Handles an answer of the profile's requests while the window is open, as the screen that owns
    // the server's events hands it on: a refusal shows the server's "message"; every answer takes the
    // busy overlay down. False for a command that is not the profile's.
    bool HandleAnswer(const std::string& cmd, const ParamsPtr& p);

    // Runs each time the profile window is shown.
    void Start();
    void LoadUserInfo();
    void GetUserInfo_Success(const ParamsPtr& p);

    void btnInfoSubmit_OnClick();
    void UpdateUserInfo_Success();
    void btnCreateSubmit_OnClick();
    void CreateUser_Success();
    void btnChangePass_OnClick();
    void btnTradePass_OnClick();
    void btnPassSubmit_OnClick();
    void ChangePass_Success();
    void CreateTradePass_Success();
    void ChangeTradePass_Success();
    void btnTradeCash_OnClick();
    void btnTradeSubmit_OnClick();
    void TradeCash_Success(const ParamsPtr& p);
    // A refused form: the waiting new password is dropped, the form stays as it was.
    void Request_Refused();

    void ChangeAvatar(const std::string& value);
    // The profile's avatar from the own user's "UserAvatar".
    void ShowOwnAvatar();
    void GetUserGamesRecord();
    void BindUserGamesRecord(const ParamsPtr& p);

    // The history's sub-tab bar.
    void OnActiveTab(int index) override;
    void btnChuyenTien_OnClick();
    void btnChoiGame_OnClick();
    void btnThuong_OnClick();
    void GetGiaoDich();
    void BindGiaoDich(const ParamsPtr& p);
    void NapGold();

private:
    static CWindowUserInfo& Window();
    void SendRequest(const char* command, const ParamsPtr& params, bool inLastRoom);
    void ShowPasswordMode(int mode);
};
