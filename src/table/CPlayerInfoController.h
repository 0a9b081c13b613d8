#pragma once
// The other-player popup's controller, a member of CWindowPlayerInfo: it asks the server for a tapped
// player's profile ("GET_USER_INFO"), fills the window from the answer and opens it, sends the kick
// ("KICK_USER") after the owner confirms it, and shows the kick's answer. Every table tells it the
// game's zone at its start and forwards both answers to it, only when their "status" is true.

#include <boost/shared_ptr.hpp>

#include <string>

#include "app/CGlobal.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

class CWindowPlayerInfo;

class CPlayerInfoController : public CGlobal {
public:
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    static constexpr const char* NO_VALUE = "---";
    static constexpr const char* TEXT_KICK_QUESTION = "Bạn chắc chắn muốn sút người này?";
    static constexpr const char* TEXT_UNFRIEND_SENT = "Đã gửi yêu cầu hủy kết bạn.";
    static constexpr const char* TEXT_FRIEND_SENT = "Đã gửi yêu cầu kết bạn.";
    static constexpr const char* TEXT_FRIEND_ACCEPTED = "Đã đồng ý kết bạn.";

    explicit CPlayerInfoController(CWindowPlayerInfo& window) : window_(window) {}
    CPlayerInfoController(const CPlayerInfoController&) = delete;
    CPlayerInfoController& operator=(const CPlayerInfoController&) = delete;

    // The table's zone id; the chess zones caption the level "Elo:".
    void SetGameName(std::string zone);
    // A tap on an occupied seat: its user name, the local player's owner flag and its user id.
    void Show(std::string userName, bool isOwner, std::string userId);
    // The "GET_USER_INFO" answer: fills the window and opens it.
    void LoadInfo(const ObjectPtr& params);
    // The "KICK_USER" answer: its message, when there is one.
    void KickSuccess(const ObjectPtr& params);
    void GetInfo();
    void Clear();
    void Kick_Onclick();
    void Kick_Confirm();
    void Friend_OnClick();
    void Start();
    void SetUserName(std::string name) { playerKey_ = std::move(name); }

    // "n %" of the whole percent of won games, computed in integers; NO_VALUE without games.
    static std::string WinRate(long long won, long long played);
    // The friend button's caption for a relation of the friend list (-1: none).
    static std::string FriendCaption(int relation);

    const std::string& GetPlayerKey() const { return playerKey_; }
    const std::string& GetGameZone() const { return gameZone_; }

private:
    bool IsNoStatsZone() const;

    CWindowPlayerInfo& window_;
    std::string playerKey_;
    std::string userId_;
    std::string displayName_;
    std::string gameZone_;
};
