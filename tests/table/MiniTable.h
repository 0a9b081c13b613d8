#pragma once
// The minimal table the table core is tested on: a stage of four seats, the gift button, the notice
// line and the four shared buttons, and a manager on CTableManager that adds one command of its own
// ("MINI_MOVE", recorded with its "n"), a start and a wait state, and nothing else. It is built the
// way every real table is: the stage holds the manager by value, replaces it on every showing, runs
// its tick and then pumps the connection.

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

class CGameManagerMini : public CTableManager<CGameManagerMini> {
public:
    static constexpr const char* MOVE = "MINI_MOVE";
    static constexpr const char* START = "GAME_START";
    static constexpr const char* WAIT = "GAME_WAIT_PLAYER";
    static constexpr const char* ZONE = "Mavix_TLMN";

    CGameManagerMini() = default;
    explicit CGameManagerMini(CMiniStage* stage) : CTableManager(CTableTraits{ZONE}), stage_(stage) {}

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

    std::vector<int> ran;  // the "n" of each MINI_MOVE, in the order they ran
    int snapshots = 0;
    bool playing = false;
    bool inGame = false;
    int inGameSeat = -1;  // a seat whose player takes part in the running hand

private:
    CMiniStage* stage_ = nullptr;
};

class CMiniStage : public CFrame {
public:
    static constexpr int SEATS = 4;

    CBasePlayer seats[SEATS];
    CButtonOnlineGift gift;
    CFrame noticeHolder;
    CText notice;
    CButton back, chat, setting, buy;
    CTableView view;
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
    }
    // Showing the table replaces its manager by a fresh one and starts it.
    void Show() {
        CNode::SetVisible(true);
        manager = CGameManagerMini(this);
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
