#pragma once
// Serves the main menu. While the menu is the visible stage it owns the game server's events: it
// fills the header from the player's user variables, asks for the game list and builds the tiles,
// keeps the mail counter, the friend list and the header's cash current from the server's pushes,
// offers table invitations, and moves the connection into a game's zone when a tile is chosen
// (disconnect, fresh client object, connect, log in again with the remembered account, user
// information, then the lobby).
//
// Every handler runs on the main thread, from the menu's per-frame event pump or a confirm callback.

#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "screens/GameInfo.h"
#include "screens/ServerTalk.h"

class CGameMenuController : public CGlobal {
public:
    static constexpr const char* GAME_ERROR_TEXT = "Có lỗi trong quá trình chơi game. Bạn vui lòng tải lại.";
    static constexpr const char* UNKNOWN_HOST_TEXT =
        "Không thể nhận lời mời này: bàn chơi ở máy chủ không được hệ thống xác nhận.";

    void Start();
    void GetGameTypes();
    void BindGameData(const talk::Object& p);
    void BindUserInfo();
    void CheckEmailUnread();
    // A game tile was chosen.
    void ShowGameTable(const std::string& zone, const std::string& name, const std::string& host, int port,
                       const std::string& serverId);
    void JoinOtherZone(const std::string& zone, const std::string& host, int port,
                       const std::string& serverId);
    void CheckJoinTaiXiuZone();
    void JoinTaiXiuRoom();
    void GetUserInfo();
    void ChangeAvatar(const std::string& reference);
    // The news and the new-member configuration answers; the menu keeps nothing of them.
    void BindThongBao(const talk::Object& p);
    void LoadNewMemberConfig(const talk::Object& p);
    void SubmitPhoneRespone(const talk::Object& p);
    // Asks for the news of the menu's priority.
    void GetThongBaoNotification();
    void UpdateFriendRequest() {}

    // ---- invitations
    void InvitationOK();
    void InvitationCancel();
    void InvitationJoinRoom();
    // Whether the game server `host` may be followed: the default host, or one the server named.
    bool IsKnownHost(const std::string& host) const;

    const std::vector<GameInfo>& GetGameList() const { return games_; }
    const std::string& GetInvitationZone() const { return inviteZone_; }

    // The header avatar's picture of a non-address avatar reference.
    static std::string AvatarPicture(const std::string& reference);

private:
    void RegisterListeners();
    void ClearInvitation();
    void ReadInvitation(const talk::Object& p);
    void OnExtensionResponse(const talk::Event& event);
    bool RouteMenuCommand(const std::string& cmd, const talk::Object& p);
    void OnUserInfo();
    void ShowCash();
    void OnConnectionLost(const talk::Event& event);
    void OnInvitation(const talk::Event& event);
    void OnConnection(const talk::Event& event);
    void OnLogin(const talk::Event& event);
    void OnLoginError(const talk::Event& event);

    std::vector<GameInfo> games_;
    bool tileLogin_ = false;
    int newsPriority_ = 1;
    std::string inviteGameName_;
    std::string inviteZone_;
    std::string inviteHost_;
    std::string inviteServerId_;
    int invitePort_ = 0;
    int inviteRoomId_ = -1;
    std::string invitePassword_;
};
