#pragma once
// The minimal table the table core is tested on: a stage of four seats, the gift button, the notice
// line, the ready button, the waiting and effect texts and the four shared buttons, and a manager on
// CTableManager that adds one command of its own ("MINI_MOVE", recorded with its "n"), a start and a
// wait state, a turn, and nothing else. It is built the way every real table is: the stage holds the
// manager by value, replaces it on every showing, runs its tick and then pumps the connection.
//
// A test switches the table's traits and the hooks it replaces in the stage's options before it
// shows the table; each replaced hook records that it ran (and does what the table it stands for
// does), each one left alone runs the base's own.

#include <string>
#include <vector>

#include "net/CNetwork.h"
#include "table/CBasePlayer.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableManager.h"
#include "table/TableAssets.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"
#include "util/Layout.h"

class CMiniStage;

// A seat that counts its own clean-ups, as a table's seat class with values of its own does.
class CMiniSeat : public CBasePlayer {
public:
    void Leave() override {
        ++leaves;
        mark = false;
        CBasePlayer::Leave();
    }
    int leaves = 0;
    bool mark = false;  // a value of the table's own seat class
};

// The traits of the minimal table and the hooks a test replaces.
struct CMiniOptions {
    CTableTraits traits{"Mavix_TLMN"};
    bool beforeStart = false;    // records the step before start
    bool startRequest = false;   // sends "PLAYER_READY" instead of asking for the snapshot
    bool resumeRequest = false;  // asks "PLAYER_ENTER_ROOM" again after a resumed connection
    bool leaveRequest = false;   // the back button sends "PLAYER_LEAVE"
    bool failureHook = false;    // records failed answers and runs their command
    bool copiesMark = false;     // a moved player's mark follows it
    bool ownSeating = false;     // newcomers on the last seat, leavers only recorded
    bool ownReset = false;       // counts the listener removals and removes them
    bool ownForceLeave = false;  // records the server's removal and stays
};

class CGameManagerMini : public CTableManager<CGameManagerMini> {
public:
    static constexpr const char* MOVE = "MINI_MOVE";
    static constexpr const char* START = "GAME_START";
    static constexpr const char* WAIT = "GAME_WAIT_PLAYER";
    static constexpr const char* HAND_WAIT = "MINI_HAND_WAIT";  // a wait that leaves the hand running
    static constexpr const char* TURN = "MINI_TURN";            // "seat" and "timeRemain"
    static constexpr const char* PLAY = "MINI_PLAY";            // the own turn request
    static constexpr const char* AUTO = "MINI_AUTO";            // the automatic action
    static constexpr const char* FINISH = "GAME_FINISH";
    static constexpr const char* LEAVE = "PLAYER_LEAVE";
    static constexpr const char* ZONE = "Mavix_TLMN";
    static constexpr int SEAT_OF_NEWCOMERS = 3;

    CGameManagerMini() = default;
    CGameManagerMini(CMiniStage* stage, const CMiniOptions& options)
        : CTableManager(options.traits), stage_(stage), options_(options) {}

    // ---- what the table writes itself
    const CTableView& TableView() const;
    bool DoTableCommand(const std::string& command, const ObjectPtr& params) {
        if (command == MOVE) {
            ran.push_back(e::GetValueOfSmartPointer(params->GetInt("n")));
        } else if (command == START) {
            playing = true;
            inGame = e::GetValueOfSmartPointer(params->GetBool("inGame"));
        } else if (command == WAIT) {
            playing = false;
            OnWaitingState();
        } else if (command == HAND_WAIT) {
            OnWaitingState();
        } else if (command == TURN) {
            StartTurnClock(e::GetValueOfSmartPointer(params->GetInt("seat")), params);
        } else if (command == FINISH) {
            playing = false;
            CountFinishedHand();
        } else {
            return false;
        }
        return true;
    }
    void LoadTableSnapshot(const ObjectPtr& params) {
        ++snapshots;
        playing = e::GetValueOfSmartPointer(params->GetBool("playing"));
        inGame = playing;
        SeatAt(0)->SetPlayerInfo(Network.MySelf(), false);
    }
    bool IsPlaying() const { return playing; }
    bool IsLocalInGame() const { return inGame; }
    bool IsSeatInGame(int seat) const { return playing && seat == inGameSeat; }

    // ---- the replaceable hooks (see CMiniOptions)
    void BeforeStart() { beforeStarts += options_.beforeStart ? 1 : 0; }
    void RequestStart() {
        if (options_.startRequest) {
            SendTableRequest(PLAYER_READY, nullptr);
        } else {
            CTableManager::RequestStart();
        }
    }
    void RequestResume() {
        if (options_.resumeRequest) {
            PlayerEnterRoom();
        } else {
            CTableManager::RequestResume();
        }
    }
    void PlayerLeaveRoom() {
        if (options_.leaveRequest) {
            SendTableRequest(LEAVE, nullptr);
        } else {
            CTableManager::PlayerLeaveRoom();
        }
    }
    void OnCommandFailed(const std::string& command, const ObjectPtr& params) {
        if (options_.failureHook) {
            failed.push_back(command);
            DoCommand(command, params);
        } else {
            CTableManager::OnCommandFailed(command, params);
        }
    }
    void OnSeatCopied(int from, int to);
    int SeatNewcomer(const UserPtr& user) {
        if (!options_.ownSeating) {
            return CTableManager::SeatNewcomer(user);
        }
        SeatAt(SEAT_OF_NEWCOMERS)->SetPlayerInfo(user, false);
        return SEAT_OF_NEWCOMERS;
    }
    void SeatLeaver(const UserPtr& user) {
        if (options_.ownSeating) {
            leavers.push_back(user->Name());
        } else {
            CTableManager::SeatLeaver(user);
        }
    }
    void OnSeatFilled(int seat, const UserPtr& /*user*/) { filledSeats.push_back(seat); }
    void reset() {
        resets += options_.ownReset ? 1 : 0;
        CTableCore::reset();
    }
    void ForceLeaveRoom() {
        if (options_.ownForceLeave) {
            ++forceLeaves;
        } else {
            CTableManager::ForceLeaveRoom();
        }
    }
    void OnTurnTimeUp() {
        ++autoActions;
        SendTableRequest(AUTO, nullptr);
    }
    // The own request of the turn, as a table's play button sends it.
    void Play_OnClick() { SendOwnRequest(PLAY, nullptr); }

    // The shared pieces, for the tests.
    using CTableManager::MoveSeat;

    std::vector<int> ran;  // the "n" of each MINI_MOVE, in the order they ran
    int snapshots = 0;
    bool playing = false;
    bool inGame = false;
    int inGameSeat = -1;  // a seat whose player takes part in the running hand
    int beforeStarts = 0;
    int resets = 0;
    int forceLeaves = 0;
    std::vector<int> filledSeats;      // the seats OnSeatFilled was told of
    std::vector<std::string> leavers;  // the leavers the table's own seating was told of
    int autoActions = 0;
    std::vector<std::string> failed;  // the failed answers the failure hook received

private:
    CMiniStage* stage_ = nullptr;
    CMiniOptions options_;
};

class CMiniStage : public CFrame {
public:
    static constexpr int SEATS = 4;

    CMiniSeat seats[SEATS];
    CButtonOnlineGift gift;
    CFrame noticeHolder;
    CText notice;
    CText waiting, effect;
    CButton back, chat, setting, buy, ready;
    CTableView view;
    CMiniOptions options;
    CGameManagerMini manager;

    void Init() {
        const float g = c::GUI_SCALE;
        Create();
        SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
        const int x[SEATS] = {c::WINDOW_WIDTH / 2 - 150, c::WINDOW_WIDTH - 260, c::WINDOW_WIDTH / 2 - 150,
                              260};
        const int y[SEATS] = {c::WINDOW_HEIGHT - 130, c::WINDOW_HEIGHT / 2, 150, c::WINDOW_HEIGHT / 2};
        for (int i = 0; i < SEATS; ++i) {
            seats[i].Create(g);
            seats[i].SetStyle(i == 2 ? 2 : 0);
            seats[i].Move(x[i], y[i]);
            AddChild(&seats[i]);
            view.seats.push_back(&seats[i]);
        }
        struct Bar {
            CButton* button;
            const char* picture;
            int x;
        };
        for (const Bar& b : {Bar{&back, asset::BTN_TABLE_BACK, 70}, Bar{&chat, asset::BTN_TABLE_CHAT, 190},
                             Bar{&setting, asset::BTN_TABLE_SETTING, 310},
                             Bar{&buy, asset::BTN_BUY, c::WINDOW_WIDTH - 200}}) {
            b.button->Load(b.picture, 30, g);
            b.button->Move(b.x, 60);
            AddChild(b.button);
        }
        ready.Load(asset::BTN_TABLE_CHAT, 30, g);
        ready.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT - 260);
        ready.SetVisible(false);
        AddChild(&ready);
        waiting.Create(static_cast<int>(40 * g));
        waiting.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
        AddChild(&waiting);
        effect.Create(static_cast<int>(40 * g));
        effect.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2 + 60);
        AddChild(&effect);
        gift.Load(asset::BTN_FREE_CASH, 25, g);
        gift.Move(c::WINDOW_WIDTH - 80, 60);
        AddChild(&gift);
        noticeHolder.Create();
        noticeHolder.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2 - 40);
        noticeHolder.SetVisible(false);
        notice.Create(static_cast<int>(40 * g));
        noticeHolder.AddChild(&notice);
        AddChild(&noticeHolder);
        view.gift = &gift;
        view.noticeText = &notice;
        view.noticeHolder = &noticeHolder;
        view.backButton = &back;
        view.chatButton = &chat;
        view.settingButton = &setting;
        view.buyButton = &buy;
        view.readyButton = &ready;
        view.waitingText = &waiting;
        view.effectText = &effect;
    }
    // Showing the table replaces its manager by a fresh one and starts it.
    void Show() {
        CNode::SetVisible(true);
        manager = CGameManagerMini(this, options);
        manager.Start();
    }
    void OnUpdate(float dt) {
        manager.Update(dt);
        CGlobal::Network.ProcessEvents();
    }
    void OnClickButton(CButton* button) override { manager.OnClickButton(button); }
};

inline const CTableView& CGameManagerMini::TableView() const {
    return stage_->view;
}

inline void CGameManagerMini::OnSeatCopied(int from, int to) {
    if (options_.copiesMark) {
        stage_->seats[to].mark = stage_->seats[from].mark;
    }
}
