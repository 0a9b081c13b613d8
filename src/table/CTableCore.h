#pragma once
// What every table manager shares, without the table's own rules: the command queue and its gate,
// the table's view (seats, gift button, notice line, shared buttons), the snapshot wait, the shared
// tail of commands, public messages, seat look-ups with checked indices, the seating by the server's
// seat number and the players without a seat, the ready phase and the waiting text, money and
// experience at a seat, the turn clock, the visit's timers, the leave registration and the quick SMS
// top-up. CTableManager (the template base every manager derives from) builds the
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
#include "table/CTurnCountdown.h"
#include "table/CVisitTimers.h"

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
    CNode* noticeHolder = nullptr;  // shown for the traits' noticeSeconds around the notice text
    CButton* backButton = nullptr;
    CButton* chatButton = nullptr;
    CButton* settingButton = nullptr;
    CButton* buyButton = nullptr;    // the quick SMS top-up
    CButton* readyButton = nullptr;  // "SẴN SÀNG" / "HỦY SẴN SÀNG" of the ready phase
    CText* waitingText = nullptr;    // "Chờ thêm người chơi" with its dots while waiting for players
    CText* effectText = nullptr;     // the big text effect ("LEVEL UP")
};

// How the seats are given to the players of the room.
enum class SeatPolicy {
    ByServerNumber,  // view seat from the server's seat number, seat 0 the local player (default)
    ByUserName,      // seats found by user name only; a newcomer takes the first free seat
    BySide,          // seat 0 the local side, seat 1 the other; a newcomer watches and takes no seat
    ByRotation,      // seats in the table's rotation order, closed up when one empties (seats copied)
};

// A player of the room who has no seat (the tables that keep such a list).
struct CSeatlessPlayer {
    std::string userId;
    std::string userName;
    std::string displayName;
    double cash = 0;
    std::string avatar;
    int sex = 0;
    int vip = 0;
    double star = 0;
    bool ready = false;
};

// How a table differs from the common pattern.
struct CTableTraits {
    std::string zone;                    // the game's zone id, told to the other-player popup
    bool sendsEnterRoom = true;          // asks for the snapshot at start (the dice-bowl table does not)
    bool startsGift = true;              // starts the gift button at start
    bool showsFailedMessage = false;     // a failed command shows its "message" instead of nothing
    bool hidesBusyAfterCommand = false;  // hides the busy overlay after each queued command it runs
    SeatPolicy seatPolicy = SeatPolicy::ByServerNumber;
    // ByRotation: the view seats a newcomer takes, in order (seat 0 is the local player's).
    std::vector<int> rotation = {};
    bool keepsSeatless = false;         // players without a free seat go to a list of their own
    bool usesQueue = true;              // false: every answer is applied at once, gate or not
    bool busyUntilFirstAnswer = false;  // the busy overlay stays from start to the first answer
    float gateDelay = 0;                // seconds after a snapshot before queued commands run
    float noticeSeconds = 1.5f;         // how long the notice line stays (Xoc Dia's toast 2.5)
};

class CTableCore : public CGlobal {
public:
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
    using UserPtr = boost::shared_ptr<Sfs2X::Entities::User>;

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
    // The visit ended (the table was left); a fresh manager's start begins the next one.
    bool IsVisitOver() const { return visitOver_; }

    // ---- leaving
    bool IsLeaveRegistered() const { return leaveRegistered_; }
    // Sets or clears the registration without a word (a table clears it when a hand starts).
    void SetLeaveRegistered(bool registered) { leaveRegistered_ = registered; }
    // Toggles the registration and tells the player on the notice line.
    void RegLeaveOk_OnClick();
    void RegLeaveCancel_OnClick() {}

    // ---- the table's notice line: the text for the traits' noticeSeconds.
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

    // The seat holding server seat number `seatNumber`, or -1.
    int GetPlayerIndex(int seatNumber) const;
    // Seats filled from the server's lists: the players of the hand hold 1 to GetPlayerCount(),
    // waiting players the numbers above; GetLocalSeatNumber() is the local player's.
    int GetPlayerCount() const { return playerCount_; }
    int GetWaiterCount() const { return waiterCount_; }
    int GetLocalSeatNumber() const { return localSeat_; }
    // The players of the room without a seat, in the order they came (tables that keep the list).
    const std::vector<CSeatlessPlayer>& GetSeatless() const { return seatless_; }

    // ---- the visit's timers (see CVisitTimers): gone when the visit ends
    CVisitTimers::Id Schedule(float delay, CVisitTimers::Callback callback, const std::string& name = "") {
        return timers_.Schedule(delay, std::move(callback), name);
    }
    CVisitTimers::Id Repeat(float interval, CVisitTimers::Callback callback, const std::string& name = "") {
        return timers_.Repeat(interval, std::move(callback), name);
    }
    void Unschedule(const std::string& name) { timers_.Cancel(name); }
    void Unschedule(CVisitTimers::Id id) { timers_.Cancel(id); }
    bool IsScheduled(const std::string& name) const { return timers_.IsScheduled(name); }
    bool HasTimers() const { return !timers_.IsEmpty(); }

    // ---- the turn clock: its seat's ring follows the time left
    const CTurnCountdown& GetTurnClock() const { return turnClock_; }
    int GetTurnSeat() const { return turnSeat_; }
    // The turn length the snapshot gives ("timeWaiting"), used when a turn's own time is longer.
    int GetTurnLength() const { return turnLength_; }
    void SetTurnLength(int seconds) { turnLength_ = seconds; }
    // The local player's request of this turn awaits its answer: no automatic action goes out.
    bool IsOwnRequestPending() const { return !pendingRequest_.empty(); }

    // ---- the ready phase
    static constexpr const char* TEXT_READY = "SẴN SÀNG";
    static constexpr const char* TEXT_UNREADY = "HỦY SẴN SÀNG";
    static constexpr const char* TEXT_WAITING = "Chờ thêm người chơi";
    static constexpr const char* TEXT_LEVEL_UP = "LEVEL UP";
    // Hides the ready button and asks for the opposite of seat 0's ready flag ("PLAYER_READY").
    void Ready_OnClick();
    bool IsWaitingShown() const { return waitingShown_; }
    // The big text growing in and fading out over the table ("LEVEL UP", a play's name).
    static void ShowTextEffect(CText* label, const std::string& text);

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
    // The first free seat of `order` (seats 1 and up when empty), or -1.
    int FreeSeat(const std::vector<int>& order) const;
    static bool IsLocalUser(const UserPtr& user);

    // ---- seats from the server's lists
    // Fills seat `index` from one player object ("userID", "userName", "displayName", "userCash",
    // "userAvatar", "sex", "vipID", "star"); `ready` as given.
    void FillSeat(int index, const ObjectPtr& player, bool ready);
    // The view seat of a listed player for `count` seats in play; seat 0 stays the local player's and
    // a number that lands on a taken or wrong seat takes the first free one (-1 when none is free).
    int SeatOfListed(int seatNumber, int count, const std::vector<bool>& filled) const;
    // Empties every seat whose flag is false (the seats a list did not fill).
    void EmptyUnfilled(const std::vector<bool>& filled);
    // The lowest number above the players that no seat holds: a newcomer's.
    int NewcomerNumber() const;
    // `count` clamped to the seats, for the counts the server sends.
    int ClampCount(int count) const;
    void SetSeatCounts(int localSeat, int players, int waiters) {
        localSeat_ = localSeat;
        playerCount_ = ClampCount(players);
        waiterCount_ = ClampCount(waiters);
    }
    void SetWaiterCount(int waiters) { waiterCount_ = waiters < 0 ? 0 : waiters; }

    // ---- players without a seat
    void AddSeatless(const CSeatlessPlayer& player);
    static CSeatlessPlayer SeatlessOf(const UserPtr& user);
    // The listed player of that name, or null.
    const CSeatlessPlayer* FindSeatless(const std::string& userName) const;
    // Puts `player` in the place of the listed `userName` (a seatless player who took a seat and the
    // one he displaced); a player without a name, or one listed elsewhere, only removes `userName`.
    // False when `userName` is not listed.
    bool ReplaceSeatless(const std::string& userName, const CSeatlessPlayer& player);
    // Removes the player of that name; false when none was listed.
    bool RemoveSeatless(const std::string& userName);
    // Fills seat `index` with the first player of the list and takes it off; false when it is empty.
    bool SeatFirstSeatless(int index);
    void ClearSeatless() { seatless_.clear(); }

    // ---- copying seats (the rotation policy closes seats up by moving players)
    // Seat `to` takes the player of seat `from` (values, ready flag and seat number); `from` stays as
    // it is. False for a seat outside the seats or a seat onto itself.
    bool CopySeat(int from, int to);

    // ---- the ready phase and the waiting text
    // The ready button with the caption for seat 0's ready flag (or "SẴN SÀNG" when `fresh`).
    void ShowReadyButton(bool fresh = false);
    void HideReadyButton();
    // The waiting text is shown from now on; UpdateWaitingText writes it each frame.
    void ShowWaitingText() { waitingShown_ = true; }
    // "Chờ thêm người chơi" with dots while `waiting`, empty otherwise.
    void UpdateWaitingText(bool waiting, float dt);

    // ---- money and experience at a seat
    // "PLAYER_EARN_EXP": the gain over seat 0, "LEVEL UP" on a new level, the level on the notice line.
    void PlayerEarnExp(const ObjectPtr& params);
    // Counts a finished hand of the local player in the settings, under the zone's name.
    void CountFinishedHand();

    // ---- the turn clock
    // Starts the clock at view seat `seat` (the ring of the seat before is emptied): the time left
    // from "timeRemain" and the length the longer of it and the turn length.
    void StartTurnClock(int seat, const ObjectPtr& params);
    void StartTurnClock(int seat, float length, float remaining);
    void StopTurnClock();
    // Advances the clock; true when the time ran out now and an automatic action may go out (never
    // while the own request awaits its answer: that one fires when the request is refused).
    bool TickTurnClock(float dt);
    // A request of the local player that answers the turn: until "command" comes back no automatic
    // action of the turn goes out.
    void SendOwnRequest(const char* command, const ObjectPtr& params);
    // The answer to the own request came: true when a refused request left a run-out clock due.
    bool AnswerOwnRequest(const std::string& command, bool refused);

    // ---- leaving
    // Every seat emptied (by its own clean-up), the notice and waiting texts emptied, the ready button
    // hidden: at start and on leaving.
    void ClearSeats();
    void SendLeaveRequest();
    static void SendTableRequest(const char* command, const ObjectPtr& params);
    void ClearTimers() { timers_.Clear(); }
    void MarkVisitOver() { visitOver_ = true; }
    void AdvanceTimers(float dt) { timers_.Advance(dt); }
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
    bool visitOver_ = false;
    float snapshotWait_ = 0.0f;
    std::string currencyCode_;
    std::shared_ptr<char> session_;
    CVisitTimers timers_;
    // seats
    int playerCount_ = 0;
    int waiterCount_ = 0;
    int localSeat_ = 0;
    std::vector<CSeatlessPlayer> seatless_;
    // the ready phase and the waiting text
    bool waitingShown_ = false;
    float dotsTime_ = 0;
    // the turn clock
    CTurnCountdown turnClock_;
    int turnSeat_ = -1;
    int turnLength_ = 0;
    std::string pendingRequest_;
    bool autoActionDue_ = false;
};
