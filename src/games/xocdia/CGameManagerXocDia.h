#pragma once
// The Xoc Dia table on the client: the round's state, the stake, the player banker, the bets on the six
// doors, the banker's choice phase with its purchases and additions, the history of rounds, and the
// protocol with the game server. The server decides every outcome; the manager checks a few
// preconditions (XocDiaRules), sends the player's requests and shows what the server broadcasts.
//
// Index: the table pattern's hooks · commands · doors and bets · the banker · the round end · players ·
// buttons.
//
// Unlike the other tables every answer applies at once, in the event pump the visible stage runs each
// frame, and a refused answer still reaches its handler, which then applies only the keys it carries.
// The stage holds the manager by value and replaces it on every showing; the manager reaches the
// stage's widgets through the pointer it is made with (the stage is a single object).

#include <functional>
#include <string>
#include <vector>

#include "games/xocdia/rules/ConstantXocDia.h"
#include "games/xocdia/rules/XocDiaRules.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"

class CGameStageXocDia;
class CPlayerXocDia;
class CButton;

class CGameManagerXocDia : public CTableManager<CGameManagerXocDia> {
public:
    // One own bet: the door, the level ("mucCuoc" minus one) and the amount.
    struct DatCuocData {
        int door = 0;
        int level = 0;
        double amount = 0;
    };

    static constexpr int STATE_WAITING = ConstantXocDia::STATE_WAITING;
    static constexpr int STATE_SHAKING = ConstantXocDia::STATE_SHAKING;
    static constexpr int STATE_BETTING = ConstantXocDia::STATE_BETTING;
    static constexpr int STATE_CHOOSING = ConstantXocDia::STATE_CHOOSING;
    static constexpr int STATE_FINISHED = ConstantXocDia::STATE_FINISHED;
    static constexpr float GAIN_EFFECT_GAP = 0.5f;
    static constexpr const char* GAME_NAME = "Mavix_XocDia";
    static constexpr const char* GAIN_EFFECT_KEY = "gain";

    static constexpr const char* TEXT_WAITING = "Chờ chơi";
    static constexpr const char* TEXT_BETTING = "Bắt đầu đặt cược";
    static constexpr const char* TEXT_TOO_MANY = "Tối đa được 10 lần đặt trong 1 ván";
    static constexpr const char* TEXT_NOT_ENOUGH = "Bạn không đủ tiền để đặt cược";
    static constexpr const char* TEXT_SYSTEM_BANKER = "Hệ thống làm cái, chỉ được đặt cược chẵn lẻ!";
    static constexpr const char* TEXT_BANKER_MINIMUM = "Bạn cần tối thiểu %s để làm cái!";

    CGameManagerXocDia();
    explicit CGameManagerXocDia(CGameStageXocDia* stage);

    // ---- the table pattern's hooks
    const CTableView& TableView() const;
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsPlaying() const { return state_ != STATE_WAITING; }
    bool IsLocalInGame() const { return true; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    void ClearBoard() { ResetPlayer(); }
    // "PLAYER_READY" without parameters; the server answers with the snapshot.
    void RequestStart();
    // A refused answer: its message where the command shows it, then its handler all the same (which
    // applies only the keys the answer carries); a refused snapshot goes back to the lobby.
    void OnCommandFailed(const std::string& command, const ObjectPtr& params);
    // Players who enter take a random free seat or join the list without a seat; players who leave
    // outside a round leave their seat (to the first of the list) or the list.
    int SeatNewcomer(const UserPtr& user);
    void SeatLeaver(const UserPtr& user);
    // A chat line shows at the sender's seat; a player without a seat shows none.
    void RoutePublicMessage(const UserPtr& sender, const std::string& message, bool isIcon);

    // ---- players
    // The user id of a player found nowhere.
    static constexpr const char* UNKNOWN_ID = "null";
    // The seat of that user, or the proxy seat filled from the list of players without a seat (user id
    // "null" when the name is in neither); never null once the stage is attached.
    CPlayerXocDia* GetPlayer(const std::string& userName);
    static bool IsKnown(const CPlayerXocDia* player);
    // The seat index 0 to 6 of that user, or -1.
    int GetMainPlayerIndex(const std::string& userName) const;
    // The seat is emptied; the first player without a seat takes it.
    void MainPlayerLeave(CPlayerXocDia* seat);
    // The list of players without a seat, shown in its window after every change.
    void NewSeatless(const CSeatlessPlayer& player);
    void SeatlessLeave(const std::string& userName);
    // A player of a "playerList" object.
    static CSeatlessPlayer SeatlessOfEntry(const ObjectPtr& entry);
    // Every seat emptied and unbadged, the list of players without a seat emptied.
    void ResetPlayer();
    // How the round start picks a free seat: a number from 0 to n - 1 (e::Random by default).
    void SetSeatDraw(std::function<int(int)> draw) { seatDraw_ = std::move(draw); }

    // ---- commands
    void GameWaiting();
    void GameStart(const ObjectPtr& params);
    void GamePlaying(const ObjectPtr& params);
    void GameCaiLuaChon(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void PlayerLamCai();
    void PlayerHuyLamCai();
    void PlayerDatCuoc(const ObjectPtr& params);
    void PlayerDatCuocList(const ObjectPtr& params);
    void CaiCanCua(const ObjectPtr& params);
    void CaiBanCua(const ObjectPtr& params);
    void CaiThuaCua(const ObjectPtr& params);
    void PlayerMuaCua(const ObjectPtr& params);
    void PlayerThemCua(const ObjectPtr& params);
    void PlayerChangeCash(const ObjectPtr& params);
    // One bet the server reports: the chip flies, the door totals grow, the player's cash drops.
    void DatCuoc(const std::string& userName, int door, int mucCuoc, double amount);

    // ---- shown state
    void SetButtonState();
    void ShowCashAffect(CPlayerXocDia* player, double amount);
    void StartTimeCountDown();
    void StopTimeCountDown();
    void ShowModal(const std::string& text) { PublicMessage(text); }

    // ---- buttons
    void KieuCuoc_OnClick(int door);
    void MucCuoc_OnClick(int chip);
    void DatLai_OnClick();
    void DatGapDoi_OnClick();
    void LamCai_OnClick();
    void HuyLamCai_OnClick();
    void MoBat_OnClick();
    void CanCua_OnClick();
    void BanCua_OnClick(int door) { Choose(XocDiaRules::Pick::BanCua, door); }
    void ThuaCua_OnClick(int door) { Choose(XocDiaRules::Pick::ThuaCua, door); }
    void MuaCua_OnClick(int door) { Choose(XocDiaRules::Pick::MuaCua, door); }
    void ThemCua_OnClick(int door) { Choose(XocDiaRules::Pick::ThemCua, door); }
    // A choice of the phase on a parity door, by the banker or the others: its buttons hidden and the
    // amount picker opened, when it is theirs to make and something is on offer.
    void Choose(XocDiaRules::Pick pick, int door);
    // Opens the amount picker for a choice on a parity door; nothing when it offers no amount.
    void ShowMucCuoc(XocDiaRules::Pick pick, int door);
    // The picked amount goes out as the pending choice.
    void Bet_OnClick(double amount);

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    double GetStake() const { return stake_; }
    const std::string& GetBankerName() const { return bankerName_; }
    bool IsLocalBanker() const;
    const std::vector<double>& GetDoorTotals() const { return doorTotals_; }
    const std::vector<double>& GetOwnDoorTotals() const { return ownDoorTotals_; }
    const std::vector<DatCuocData>& GetOwnBets() const { return ownBets_; }
    const std::vector<DatCuocData>& GetPreviousBets() const { return previousBets_; }
    const std::vector<int>& GetHistory() const { return history_; }
    const std::vector<int>& GetChipMultipliers() const { return chipMultipliers_; }
    const std::vector<int>& GetResult() const { return result_; }
    int GetEvenRounds() const { return evenRounds_; }
    int GetOddRounds() const { return oddRounds_; }
    int GetPlayerCount() const { return playerCount_; }
    int GetSelectedChip() const { return selectedChip_; }
    float GetSecondsLeft() const { return secondsLeft_; }
    bool IsCountdownRunning() const { return countdownRunning_; }
    const XocDiaRules::ChoiceAmounts& GetChoiceAmounts() const { return amounts_; }
    bool IsBalanceAllowed() const { return balanceAllowed_; }
    bool HasBankerChosen() const { return bankerHasChosen_; }
    XocDiaRules::Pick GetPendingPick() const { return pendingPick_; }
    int GetPendingDoor() const { return pendingDoor_; }
    float GetGainEffectDelay() const { return gainEffectDelay_; }

private:
    static void Send(const char* command, const ObjectPtr& params = nullptr) {
        SendTableRequest(command, params);
    }
    static bool Succeeded(const ObjectPtr& params);
    std::string LocalName() const;
    CPlayerXocDia* Seat(int index) const;
    // Seat `index` from a "playerList" entry, ready, without a badge.
    void SeatEntry(int index, const ObjectPtr& entry);
    void ApplyBetList(const std::string& userName, const ObjectPtr& params);
    void LoadSnapshotSeats(const ObjectPtr& params);
    void ShowResult(const std::vector<int>& faces);
    void HideChoiceButtons();
    void HideBankerButtons();
    void HideBuyerButtons();
    // The banker's sale or balance broadcast: the door's amount on offer from "cash", and for the banker
    // the surplus of "cuaCanThua" from `surplusKey` with the countdown.
    void BankerOffers(const ObjectPtr& params, const char* toast, const char* surplusKey);
    // A purchase or an addition: the keys of its door and of what is left, the amounts they change, the
    // door's two buttons and the toast's words.
    struct DealKeys {
        const char* door;
        const char* left;
        double* amounts;
        CButton* even;
        CButton* odd;
        const char* own;
        const char* other;
    };
    void PlayerDeal(const ObjectPtr& params, const DealKeys& keys);
    // The toast of a purchase or an addition: the own one, or the buyer's name.
    void ToastDeal(const ObjectPtr& params, const char* own, const char* other);
    void ShowDoorButton(CButton* even, CButton* odd, int door, bool forOthers);
    void SetTitle();

    CGameStageXocDia* stage_ = nullptr;
    double stake_ = 0;
    XocDiaRules::Pick pendingPick_ = XocDiaRules::Pick::BanCua;
    int pendingDoor_ = 0;
    int state_ = STATE_WAITING;
    double bankerMinimum_ = 0;
    std::string bankerName_;
    std::vector<float> payoutRates_;
    std::vector<double> doorTotals_ = std::vector<double>(ConstantXocDia::CUA_COUNT, 0.0);
    std::vector<double> ownDoorTotals_ = std::vector<double>(ConstantXocDia::CUA_COUNT, 0.0);
    std::vector<int> chipMultipliers_;
    int selectedChip_ = 0;
    std::vector<DatCuocData> ownBets_;
    std::vector<DatCuocData> previousBets_;
    std::vector<int> result_;
    XocDiaRules::ChoiceAmounts amounts_;
    bool balanceAllowed_ = false;
    bool bankerHasChosen_ = false;
    int evenRounds_ = 0;
    int oddRounds_ = 0;
    std::vector<int> history_;
    float secondsLeft_ = 0;
    bool countdownRunning_ = false;
    int playerCount_ = 0;
    float gainEffectDelay_ = 0;
    std::function<int(int)> seatDraw_;
};
