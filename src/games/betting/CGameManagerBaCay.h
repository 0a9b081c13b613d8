#pragma once
// The Ba Cay table on the client: the snapshot, the bets against the dealer, the joined bets, the side
// bets with their request dialog, the pot, the dealer draw, the deal of "GAME_COMPARE", "Ngửa Bài" and
// the settlement with its chip flights. The server decides every bet and the outcome; this shows them
// and sends the player's bets.
//
// A chip flight is a label of its own on the stage: it removes itself when it lands, and the flights
// still under way go with the visit (ClearTable).

#include <string>
#include <vector>

#include "games/betting/CBettingManager.h"
#include "platform/engine/Node.h"
#include "table/CTurnCountdown.h"

class CGameStageBaCay;

class CGameManagerBaCay : public CBettingManager<CGameManagerBaCay, CPlayerBaCay> {
public:
    static constexpr betting::Table TABLE = betting::Table::BaCay;
    static constexpr int STATE_BETTING = 2;
    static constexpr int STATE_DRAW = 3;
    static constexpr int STATE_COMPARE = 4;
    static constexpr int STATE_FINISHED = 5;
    static constexpr float FLIGHT_SECONDS = 1.0f;
    static constexpr float POT_FLIGHT_SECONDS = 0.3f;
    static constexpr const char* KIND_DAT_CUOC = "DAT_CUOC";
    static constexpr const char* KIND_KE_CUA = "KE_CUA";
    static constexpr const char* KIND_CUOC_BIEN = "CUOC_BIEN";
    static constexpr const char* TEXT_UP_BO = "Úp bỏ";

    CGameManagerBaCay();
    explicit CGameManagerBaCay(CGameStageBaCay* stage);

    bool DoOwnCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsHandRunning() const { return state_ >= STATE_BETTING && state_ <= STATE_COMPARE; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    void ClearTable();
    void OnTurnExpired() {}
    void OnSeatListed(const CListedSeat& listed);
    void OnNewcomer(CPlayerBaCay& seat) { seat.HideBetButtons(); }

    // ---- the player's bets
    // Opens the picker for `kind` against server seat `seat`; a money below the stake opens nothing.
    void ActiveBetButton(const std::string& kind, int seat);
    void DatCuoc_OnClick();
    void KeCua_OnClick(int seat);
    void CuocBien_OnClick(int seat);
    void AceptCuocBien();

    // ---- state, for the stage, the tests and the benchmark
    int GetDealerSeat() const { return dealerSeat_; }
    double GetTotalGa() const { return pot_; }
    void SetTotalGa(double amount);
    const std::vector<double>& GetBetList() const { return betList_; }
    const CTurnCountdown& GetCountdown() const { return countdown_; }
    // The labels of the chip flights under way.
    size_t GetFlightCount() const;
    void CashFly(double amount, int fromX, int fromY, int toX, int toY, float seconds);

    // ---- the hand's commands
    void GameWaitPlayer() { EnterWaitingState(); }
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);

private:
    void GamePickFirst(const ObjectPtr& params);
    void GameCompare(const ObjectPtr& params);
    void PlayerNguaBai(const ObjectPtr& params);
    void PlayerUpBo(const ObjectPtr& params);
    void PlayerDatCuoc(const ObjectPtr& params);
    void PlayerKeCua(const ObjectPtr& params);
    void PlayerCuocBienRequest(const ObjectPtr& params);
    void PlayerCuocBienConfirm(const ObjectPtr& params);
    void PlayerVaoGa(const ObjectPtr& params);
    void DisActiveButton();
    void ShowCountdown(bool shown);
    void StartCountdown(const ObjectPtr& params);
    bool IsDealer() const { return GetLocalSeatNumber() == dealerSeat_; }
    bool OffersBets(int seatNumber) const;
    void ApplyDealerCash(const ObjectPtr& params);
    // "PLAYER_KE_CUA" or "PLAYER_CUOC_BIEN_REQUEST" against server seat `seat` at the picked rate.
    void SendSeatBet(const char* command, int seat);
    void FlyBet(CPlayerBaCay* from, CPlayerBaCay* to, double amount, bool intoBox);
    void ClearFlights();
    betting::SlotPoint PotPoint() const;
    betting::SlotPoint BetInfoPoint() const;

    CGameStageBaCay* stage_ = nullptr;
    int dealerSeat_ = 0;
    double pot_ = 0;
    std::vector<double> betList_;
    CTurnCountdown countdown_;
    std::vector<engine::RefPtr<engine::Node>> flights_;
    int menuRows_ = 0;
};
