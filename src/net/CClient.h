#pragma once
// The client state (CGlobal::Client): which stage (screen or table) is current and the one switch
// between them, the game zones' tables and names, the remote configuration, and leaving the
// application.
//
// Exactly one screen or table is visible at a time. Becoming visible is what starts a screen's
// controller or a table's manager, and that start takes over the server's events, so SetStage
// decides both who is on screen and who owns the connection (CStageSwitch has the order of calls).
//
// Index: stage switch · zones · remote configuration · counters and leftovers.

#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "net/CStageSwitch.h"
#include "net/StageType.h"
#include "net/UserEntity.h"

class CClient : public CGlobal {
public:
    // The address of the remote configuration document.
    std::string configAddress;

    CClient();
    // Registers the web answers the client and the friend list consume; called once at start-up.
    void Init();

    // ---- stage switch
    // Shows stage `stage` (a StageType) and nothing else, with the screen background on stages 0 to 2,
    // the header bar on 1 and 2 and its event button on 1.
    void SetStage(int stage);
    int GetStage() const { return stageSwitch_.GetStage(); }
    bool IsStageLogin() const { return GetStage() == StageType::Login; }
    bool IsStageMainMenu() const { return GetStage() == StageType::MainMenu; }
    bool IsStageLobby() const { return GetStage() == StageType::Lobby; }
    bool IsStageTLMN() const { return GetStage() == StageType::TLMN; }
    bool IsStageXiTo() const { return GetStage() == StageType::XiTo; }
    bool IsStageCoTuong() const { return GetStage() == StageType::CoTuong; }
    bool IsStageCoUp() const { return GetStage() == StageType::CoUp; }
    bool IsStageChan() const { return GetStage() == StageType::Chan; }
    bool IsStageXocDia() const { return GetStage() == StageType::XocDia; }
    bool IsStageMauBinh() const { return GetStage() == StageType::MauBinh; }
    bool IsStageSam() const { return GetStage() == StageType::Sam; }
    bool IsStageLieng() const { return GetStage() == StageType::Lieng; }
    bool IsStageTaLa() const { return GetStage() == StageType::TaLa; }
    bool IsStageBaCay() const { return GetStage() == StageType::BaCay; }

    // ---- zones
    // Shows the table of a joined table's zone; the poker and tai-xiu zones tell the player
    // "Game chưa mở"; any other zone does nothing.
    void LoadTableGame(const std::string& zone);
    std::string GetGameName(const std::string& zone) const;
    std::string GetGameIcon(const std::string& zone) const;
    // Disconnects, then ends the engine.
    void ExitGame();

    // ---- remote configuration
    // Requests the document (the answer comes to LoadConfigSuccess); returns at once.
    void LoadConfig();
    // Applies a received document to the settings store.
    void LoadConfigSuccess(std::string text);

    // ---- played-game counters and leftovers
    int CountTotalGamePlayed();
    int CountMaxGamePlayed();
    // Always empty.
    std::vector<UserEntity> GetFriendsByRelationType(int relationType);

private:
    CStageSwitch::Targets StageTargets();

    CStageSwitch stageSwitch_;
    bool targetsSet_ = false;
};
