#pragma once
// What the Tien Len and the Sam managers share on top of the table pattern (CTableManager): the
// game's state numbers, the seats by server seat number, the hand, the trick and its plays and
// passes, the turn countdown with the automatic pass or play, the end of a game with its money
// effects, the ready phase and the waiting state, and the player's own buttons (ready, play, pass,
// deselect) and card taps. Each manager derives from it as CShedManager<Manager> and adds its own:
//
//   static constexpr shedding::Table TABLE;              // the layout numbers
//   static constexpr int STATE_PLAYING, STATE_FINISHED;  // the state numbers of its table
//   static constexpr const char* TEXT_REFUSED;           // the message of a refused play
//   const CShedView& ShedView() const;                   // the stage's widgets
//   bool CanThrowNow(const CardList& selection) const;   // the rule core's check
//   shedding::CPlaySuggestion Suggest() const;           // the rule core's suggestion
//   bool DoOwnCommand(cmd, params);                      // commands of its own, before the shared
//   void LoadTableSnapshot(params);                      // its snapshot, with the helpers below
//   void OnCountdownFired();  (optional)                 // the countdown ran out in another state
//
// Everything the server sends is checked before it names a seat or a card: a seat number that no
// seat holds, an index outside the seats and a code that is no card are ignored (and logged).
// All of it runs on the main thread.

#include <boost/make_shared.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "games/shedding/CShedBoard.h"
#include "games/shedding/rules/ShedCard.h"
#include "net/CGameUserData.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"
#include "table/CTurnCountdown.h"
#include "table/TableValues.h"
#include "util/CAssets.h"

namespace shedding {

// A time the server sends as a float, a double or an int (the table core's).
using table::ReadSeconds;
// An int array of card codes; the codes that are no card are left out (and logged).
CardList ReadCards(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key);
CardList ReadCards(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list, size_t index);

}  // namespace shedding

template <class Manager>
class CShedManager : public CTableManager<Manager> {
public:
    using Base = CTableManager<Manager>;
    using ObjectPtr = typename Base::ObjectPtr;
    using CardList = shedding::CardList;

    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;

    explicit CShedManager(CTableTraits traits) : Base(std::move(traits)) {}

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const { return self().ShedView().table; }
    bool IsPlaying() const { return self().IsGameRunning(); }
    bool IsGameRunning() const { return state_ == Manager::STATE_PLAYING; }
    // The local player takes part in the running game: seat 0 holds a seat number of the game.
    bool IsLocalInGame() const {
        const CPlayerShed* seat = board_.Seat(0);
        return seat != nullptr && seat->GetSeatNumber() >= 1 &&
               seat->GetSeatNumber() <= this->GetPlayerCount();
    }
    bool IsSeatInGame(int seat) const {
        const CPlayerShed* s = board_.Seat(seat);
        return self().IsGameRunning() && s != nullptr && s->GetSeatNumber() >= 1 &&
               s->GetSeatNumber() <= this->GetPlayerCount();
    }
    bool DoTableCommand(const std::string& command, const ObjectPtr& params) {
        return self().DoOwnCommand(command, params) || DoShedCommand(command, params);
    }
    void OnTableUpdate(float dt);
    // The turn clock ran out: the automatic play or pass in the local turn, else the table's own step.
    void OnTurnTimeUp();
    bool OnTableButton(CButton* button);
    // On leaving: every card hidden and every seat's marks cleared, whatever was on the table.
    void ClearBoard() { ResetBoard(); }
    // A seat filled from a server list: its number and, for a player of the hand, its flags.
    void OnSeatListed(const CListedSeat& seat);
    bool IsWaitingForPlayers() const { return state_ == STATE_WAITING_PLAYERS; }
    bool IsHandOver() const { return state_ == Manager::STATE_FINISHED; }
    void OnForceLeave() { HideButton(View().ready); }

    // ---- what a manager may replace (these do nothing)
    bool OnOwnButton(CButton* /*button*/) { return false; }
    void HideOwnButtons() {}
    void UpdateOtherRings(float /*percent*/) {}
    void OnCountdownFired() {}

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    int GetCurrentSeatNumber() const { return currentSeat_; }
    int GetPassCount() const { return passCount_; }
    const std::vector<CardList>& GetTrickPlays() const { return trickPlays_; }
    const CShedBoard& Board() const { return board_; }
    // The local hand (seat 0's cards); an empty list before the board is attached.
    CardList& Hand() {
        CPlayerShed* seat = board_.Seat(0);
        return seat != nullptr ? seat->Cards() : noHand_;
    }
    const CardList& Hand() const {
        const CPlayerShed* seat = board_.Seat(0);
        return seat != nullptr ? seat->Cards() : noHand_;
    }

    // ---- the view seat of a server seat number
    int SetPlayerIndex(int seatNumber, int count) const {
        return CTableCore::SetPlayerIndex(seatNumber, this->GetLocalSeatNumber(), count);
    }
    using CTableCore::GetPlayerIndex;

    // ---- the layout operations the commands use
    // Hides every card once per game (the board-cleared flag; a finished game allows it again).
    void ClearBoardOnce();
    void MoveUserCardToPos(int seat) { board_.LayOutSeat(seat); }
    void MoveThrowCardToPos(const CardList& cards, const std::string& text) {
        board_.LayPlay(cards, text, zCounter_);
    }
    void ShowModal(const std::string& text) { CGlobal::Gui.ShowMessage(text, 0, ""); }

    // ---- the player's own requests
    void BoLuot_OnClick();
    void BoChon_OnClick();
    void DanhBai_OnClick();
    void PlayerAutoBoLuot() { this->SendOwnRequest(PLAYER_BO_LUOT, NewParams()); }
    void PlayerAutoDanhBai();
    // Applies the rule core's suggestion; one the rule check would refuse raises nothing.
    void GuideCardToThrow();

protected:
    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }
    const CShedView& View() const { return self().ShedView(); }
    // The board and the table core both see the stage's widgets from the start, before Start runs.
    void AttachBoard() {
        board_.Attach(&self().ShedView(), Manager::TABLE);
        this->BeginStart(&self().TableView());
    }

    static ObjectPtr NewParams() { return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(); }
    static void ShowButton(CButton* button, bool shown = true);
    static void HideButton(CButton* button) { ShowButton(button, false); }
    void HidePlayButtons();
    bool IsLocalTurn() const {
        return currentSeat_ == this->GetLocalSeatNumber() && this->GetLocalSeatNumber() > 0;
    }
    void StartTurn(const ObjectPtr& params);
    void SetRing(int seat, float percent);

    // The local hand from "cardInHand", sorted, shown and laid out.
    void DealHand(const ObjectPtr& params);
    // Everything off the table: cards hidden, the trick emptied, every seat's marks cleared.
    void ResetBoard();
    // The plays of the trick in the snapshot laid on the table.
    void LoadTrick(const ObjectPtr& params);
    // The start of every snapshot (also the one after a resumed connection): the table drawn from
    // nothing, the state and the seats read.
    void BeginSnapshot(const ObjectPtr& params);
    // The snapshot's playing, ready and waiting states, which both tables show alike; false for any
    // other state.
    bool LoadSharedSnapshotState(const ObjectPtr& params);

    // ---- shared commands
    bool DoShedCommand(const std::string& command, const ObjectPtr& params);
    void PlayerDanhBai(const ObjectPtr& params);
    void PlayerBoLuot(const ObjectPtr& params);
    void EndTrick();
    void GameWaitPlayer();
    void GameWaiting(const ObjectPtr& params);
    // The players of a start ("noPlayerList"): the counts, the seats ready with their card badges.
    void SeatStartPlayers(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void PlayerReady(const ObjectPtr& params);

    CShedBoard board_;
    int state_ = STATE_WAITING_PLAYERS;
    int currentSeat_ = 0;
    int passCount_ = 0;
    int zCounter_ = 0;
    bool boardCleared_ = false;
    std::vector<CardList> trickPlays_;
    CardList noHand_;
};

#include "games/shedding/CShedManager.inl"
