#pragma once
// What every table manager shares, without the table's own rules: the command queue and its gate,
// the table's view (seats, gift button, notice line, shared buttons), the snapshot wait, the shared
// tail of commands, public messages, seat look-ups with checked indices, the leave registration and
// the quick SMS top-up. CTableManager (the template base every manager derives from) builds the
// manager's event handling on it; see CTableManager.h for how a table uses both.
//
// All of it runs on the main thread: the server's events arrive inside CNetwork::ProcessEvents, which
// the visible stage calls after the manager's tick.

#include <boost/shared_ptr.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/User.h"
#include "table/CQueueEvent.h"

class CBasePlayer;
class CButton;
class CButtonOnlineGift;
class CNode;
class CText;

// The parts of a table stage that the shared code drives. The stage fills it once in its Init; the
// pointers stay valid for the whole run (stages are single objects).
struct CTableView {
    std::vector<CBasePlayer*> seats;  // seat 0 is always the local player
    CButtonOnlineGift* gift = nullptr;
    CText* noticeText = nullptr;    // the table's notice line
    CNode* noticeHolder = nullptr;  // shown for NOTICE_SECONDS around the notice text
    CButton* backButton = nullptr;
    CButton* chatButton = nullptr;
    CButton* settingButton = nullptr;
    CButton* buyButton = nullptr;  // the quick SMS top-up
};

// How a table differs from the common pattern.
struct CTableTraits {
    std::string zone;                    // the game's zone id, told to the other-player popup
    bool sendsEnterRoom = true;          // asks for the snapshot at start (the dice-bowl table does not)
    bool startsGift = true;              // starts the gift button at start
    bool showsFailedMessage = false;     // a failed command shows its "message" instead of nothing
    bool hidesBusyAfterCommand = false;  // hides the busy overlay after each queued command it runs
};

class CTableCore : public CGlobal {
public:
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
    using UserPtr = boost::shared_ptr<Sfs2X::Entities::User>;

    static constexpr float NOTICE_SECONDS = 1.5f;
    // A table whose snapshot has not come this long after it asked gives up and returns to the lobby.
    static constexpr float SNAPSHOT_TIMEOUT_SECONDS = 10.0f;
    static constexpr const char* TEXT_GAME_ERROR = "Có lỗi trong quá trình chơi game. Bạn vui lòng tải lại.";
    static constexpr const char* TEXT_ASK_REGISTER = "Bạn đăng ký rời bàn khi hết ván?";
    static constexpr const char* TEXT_ASK_CANCEL = "Bạn hủy đăng ký rời bàn?";
    static constexpr const char* TEXT_REGISTERED = "Đăng ký rời bàn thành công";
    static constexpr const char* TEXT_CANCELLED = "Hủy đăng ký rời bàn thành công";
    static constexpr const char* TEXT_SMS_ERROR = "Có lỗi trong quá trình soạn tin";
    static constexpr const char* TEXT_SMS_STOPPED =
        "Chức năng nạp Lumo tạm thời ngừng hoạt động. Liên lạc với admin để được hỗ trợ.";
    static constexpr const char* TEXT_SMS_WAITING = "Chức năng đang chờ nâng cấp!";

    explicit CTableCore(CTableTraits traits = CTableTraits()) : traits_(std::move(traits)) {}

    // ---- queue and gate
    bool IsGateOpen() const { return gate_; }
    size_t GetQueueSize() const { return queue_.size(); }
    bool IsWaitingForSnapshot() const { return waitingSnapshot_; }

    // ---- leaving
    bool IsLeaveRegistered() const { return leaveRegistered_; }
    // Toggles the registration and tells the player on the notice line.
    void RegLeaveOk_OnClick();
    void RegLeaveCancel_OnClick() {}

    // ---- the table's notice line: the text for NOTICE_SECONDS.
    void PublicMessage(const std::string& text);

    // ---- seats. Indices from the server are checked: a number outside the seats gives -1 (logged).
    int GetSeatCount() const;
    // The seat at `index`, or null outside the seats.
    CBasePlayer* SeatAt(int index) const;
    // The seat whose user name is `userName`, or -1 (an empty name finds none).
    int GetPlayerIndex(const std::string& userName) const;
    // The view seat of server seat `serverSeat` for the local seat `ownSeat` among `count` players:
    // (serverSeat - ownSeat), plus count when negative; -1 when count is not positive or the result
    // is not a seat.
    int SetPlayerIndex(int serverSeat, int ownSeat, int count) const;

    // ---- quick SMS top-up (the buy button of every table)
    void NapTien_OnClick();
    // The template for a carrier name: "viettel", then "vina", then "mobi", else the first.
    static std::string QuickSmsTemplate(const std::string& carrier, const std::string& vt,
                                        const std::string& vn, const std::string& mb);
    // Plain substitution of "[userId]" and "[currency]"; the result is never a format.
    static std::string QuickSmsText(const std::string& templ, const std::string& userId,
                                    const std::string& currency);

    const std::string& GetCurrencyCode() const { return currencyCode_; }
    const CTableTraits& GetTraits() const { return traits_; }

protected:
    // ---- start
    // Steps shared by every start before the listeners: the gate closed, the counters zeroed.
    void BeginStart(const CTableView* view);
    void EndStart();
    void ClearQueue() { queue_.clear(); }
    void HandCurrencyToSeats();
    void PlayerEnterRoom();
    // Removes every listener from the connection.
    void reset();

    // ---- responses
    void Enqueue(const std::string& command, const ObjectPtr& params);
    bool PopFront(CQueueEvent& event);
    void OpenGate() {
        gate_ = true;
        waitingSnapshot_ = false;
    }
    void CloseGate() { gate_ = false; }
    // The commands every table handles the same way after its own; false for any other command.
    bool DoSharedCommand(const std::string& command, const ObjectPtr& params);
    // The answers that bypass the queue apart from the snapshot; true when `command` was one.
    bool DoAtOnceCommand(const std::string& command, const ObjectPtr& params);
    // What the snapshot hands to the shared tools: the quick phrases and the gift.
    void ApplySharedSnapshot(const ObjectPtr& params);
    void ShowFailed(const ObjectPtr& params) const;
    static std::string MessageOf(const ObjectPtr& params);

    // ---- connection and frame
    void StartSnapshotWait();
    void StopSnapshotWait() { waitingSnapshot_ = false; }
    // Adds dt to the snapshot wait; true once it has run out.
    bool SnapshotTimedOut(float dt);
    void SetRetrying(bool retrying) { retrying_ = retrying; }
    void UpdateGift(float dt);

    // ---- messages and players
    void RoutePublicMessage(const UserPtr& sender, const std::string& message, bool isIcon);
    // Seats a newcomer on the first free seat after the local player's; its index, or -1.
    int SeatNewcomer(const UserPtr& user);
    static bool IsLocalUser(const UserPtr& user);

    // ---- leaving
    void ClearSeats();
    void SendLeaveRequest();
    // A weak handle that expires when this manager is replaced, for callbacks that outlive a table.
    std::weak_ptr<char> Session() const { return session_; }

    const CTableView& View() const;
    bool HasView() const { return view_ != nullptr; }

private:
    CTableTraits traits_;
    const CTableView* view_ = nullptr;
    std::deque<CQueueEvent> queue_;
    bool gate_ = false;
    bool leaveRegistered_ = false;
    bool waitingSnapshot_ = false;
    bool retrying_ = false;
    float snapshotWait_ = 0.0f;
    std::string currencyCode_;
    std::shared_ptr<char> session_;
};
