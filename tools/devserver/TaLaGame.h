#pragma once
// The Ta La (Phỏm) game of the development server's tables: the deal, draws, eats, discards, lay-downs
// and sends, each judged by the project's rule core (src/games/tala/rules), the full win, the end of
// the game after every player's fourth discard, and the scoring (tools/devserver/README.md, "Ta La
// tables"). The table runner does the seating, the ready phase, the clock and the settlement.
//
// A person whose clock ran out draws, or lays down (in the fourth turn) and discards, as their own
// client would; a computer player eats when the rule core allows it, lays down and sends everything
// it can in the fourth turn, and discards what the rule core's automatic discard picks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/TableRunner.h"
#include "games/tala/rules/CardSend.h"
#include "games/tala/rules/ConstantTaLa.h"

namespace devserver {

class TaLaGame : public TableGame {
public:
    static constexpr int kPlaying = 3;
    static constexpr int kFinished = 4;
    static constexpr int kDrawPhase = 0;
    static constexpr int kDiscardPhase = 1;
    // The scoring, in stakes (README "Ta La tables").
    static constexpr double kEatStakes = 1;      // an eaten discard, paid by its owner to the eater
    static constexpr double kLastEatStakes = 4;  // a fourth-round discard eaten
    static constexpr double kFullWinStakes = 5;  // each other player to a full win

    explicit TaLaGame(const TableSetup& setup);

    TableShape Shape() const override;
    int StateNumber(bool result) const override;
    void Deal(TableRunner& table) override;
    bool Command(TableRunner& table, TableMember& member, const std::string& command,
                 const ObjectPtr& params) override;
    void Clock(TableRunner& table) override;
    void ComputerTurn(TableRunner& table, TableMember& member) override;
    void MemberState(const TableMember& member, Sfs2X::Entities::Data::ISFSObject& object) const override;
    void Snapshot(const TableRunner& table, const TableMember& viewer,
                  Sfs2X::Entities::Data::ISFSObject& state) const override;

    // The cards of a player of the running game (for checks); empty for anyone else.
    ConstantTaLa::SeatCards CardsOf(const TableMember& member) const;
    int StockLeft() const { return static_cast<int>(stock_.size()); }
    bool Over() const { return phase_ == Phase::kOver; }

private:
    enum class Phase { kPlay, kOver };
    struct Seat {
        ConstantTaLa::SeatCards cards;
        int discardsMade = 0;  // discards this player made (eaten ones included)
        bool laidDown = false;
    };
    struct Eat {
        int from = 0;  // member ids
        int to = 0;
        double stakes = 0;
    };

    Seat& SeatOf(const TableMember& member) { return seats_[member.id]; }
    ConstantTaLa::TableMelds TableMelds(TableRunner& table);
    bool IsTurnOf(const TableRunner& table, const TableMember& member, int playerState) const;
    int Before(const TableRunner& table, int seat) const;
    int After(const TableRunner& table, int seat) const;
    // The picks (draws or eats) the game still makes: every player makes four discards, each but the
    // starter's first after a pick. Sent as "cardsRemain", so the last discard finds it at 0.
    int PicksLeft(const TableRunner& table) const;
    void StartTurn(TableRunner& table, int seat, int playerState);

    // The moves, checked first (a refusal goes to the sender alone).
    void Draw(TableRunner& table, TableMember& member);
    void EatCard(TableRunner& table, TableMember& member, long card);
    void Discard(TableRunner& table, TableMember& member, long card);
    void LayDown(TableRunner& table, TableMember& member, const ConstantTaLa::Melds& melds);
    void SendCards(TableRunner& table, TableMember& member, const std::vector<long>& cards);
    void FullWin(TableRunner& table, TableMember& member);
    // After a draw or an eat: a full win ends the game at once.
    bool FinishIfFullWin(TableRunner& table, TableMember& member);
    // The fourth turn's lay-down and sends of the rule core's best arrangement, then its discard.
    void PlayDiscardPhase(TableRunner& table, TableMember& member);

    std::vector<TableRunner::Debt> Debts(TableRunner& table, const TableMember* fullWinner) const;
    // The players from first to last.
    std::vector<TableMember*> Ranking(TableRunner& table, const TableMember* fullWinner) const;
    void Finish(TableRunner& table, const TableMember* fullWinner);

    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    int playerState_ = kDrawPhase;
    std::vector<long> stock_;
    int picksMade_ = 0;
    std::map<int, Seat> seats_;  // by member id
    std::vector<Eat> eats_;
    std::string lastWinnerName_;
};

std::unique_ptr<TableGame> MakeTaLa(const TableSetup& setup);

}  // namespace devserver
