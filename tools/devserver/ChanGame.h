#pragma once
// The Chan game of the development server's tables, with the plain ruleset of tools/devserver/
// README.md: nineteen cards each from the hundred-card deck, throws, eats by pair or near pair (the same
// number), draws and passes, chíu (three cards of the thrown or drawn card's kind take it), the win
// ("ù") on a card that pairs the whole hand, the pot ("gà") of the contributions, and a verdict per
// declaration. The table runner does the seating, the ready phase, the clock and the settlement.
//
// Server indices are the seat numbers less one. A computer player (or a person whose clock ran out)
// eats what the rule core's hint offers, draws or passes otherwise, throws a single card, takes every
// chíu, declares every win and lets the table declare for it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/TableRunner.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"

namespace devserver {

class ChanGame : public TableGame {
public:
    static constexpr int kHandCards = 19;
    // The seconds the clients' deal takes before the first turn.
    static constexpr double kDealSeconds = 8;

    explicit ChanGame(const TableSetup& setup);

    TableShape Shape() const override;
    int StateNumber(bool result) const override;
    void Deal(TableRunner& table) override;
    bool Command(TableRunner& table, TableMember& member, const std::string& command,
                 const ObjectPtr& params) override;
    void Clock(TableRunner& table) override;
    void ComputerTurn(TableRunner& table, TableMember& member) override;
    void ReadyState(const TableMember& member, Sfs2X::Entities::Data::ISFSObject& object) const override;
    void ReadyPhaseStarted(TableRunner& table) override;
    void Snapshot(const TableRunner& table, const TableMember& viewer,
                  Sfs2X::Entities::Data::ISFSObject& state) const override;

    // The catalogue of winning patterns this server judges.
    enum Pattern : int { kXuong = 1, kThong = 2, kCoChiu = 3, kChi = 4 };

    // For checks: the cards of a member of the running hand.
    struct Cards {
        std::vector<int> hand;
        std::vector<int> eaten;
        std::vector<int> chiu;
        std::vector<int> drawn;  // drawn and thrown, still lying in front of the seat
    };
    const Cards* CardsOf(const TableMember& member) const;
    // True when the hand with `card` splits into pairs of one number each.
    static bool Wins(const std::vector<int>& hand, int card);

private:
    enum class Phase { kOver, kThrow, kEatOrDraw, kEatOrPass, kChiu, kWin, kDeclare };
    // What the table does when an offer (chíu, the win) is refused.
    enum class After { kNextPlayer, kDrawerDecides };

    Cards& Of(const TableMember& member) { return cards_[member.id]; }
    const Cards& Of(const TableMember& member) const { return cards_.at(member.id); }
    static int Index(const TableMember& member) { return member.seat - 1; }
    ObjectPtr Entry(const TableRunner& table, const TableMember& member, const TableMember* viewer) const;
    boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray> List(const TableRunner& table, const TableMember* viewer) const;
    int PlayerState(const TableMember& viewer) const;
    void Broadcast(TableRunner& table, const std::string& command, const std::function<void(ObjectPtr&)>& fill);
    void BeginTurn(TableRunner& table, Phase phase, int seat);
    int NextSeat(const TableRunner& table, int seat) const;

    void Throw(TableRunner& table, TableMember& member, int card);
    void Draw(TableRunner& table, TableMember& member);
    void Pass(TableRunner& table, TableMember& member);
    void Eat(TableRunner& table, TableMember& member, int match);
    void TakeChiu(TableRunner& table, TableMember& member);
    // A card taken (eaten or by chíu) told to everyone, the taker's new hand to the taker alone.
    void SendTaken(TableRunner& table, const std::string& command, const TableMember& member, int taken);
    void Refuse(TableRunner& table, TableMember& member, const std::string& command);
    // After a card came up: a chíu or a win offered, else `after`.
    void Offer(TableRunner& table, After after);
    void Resume(TableRunner& table);
    void Win(TableRunner& table, TableMember& member);
    void Verdict(TableRunner& table, TableMember& member, const ObjectPtr& params);
    void DrawGame(TableRunner& table);
    void Over(TableRunner& table, const std::vector<std::string>& clips);
    void Leave(TableRunner& table, TableMember& member, const ObjectPtr& params);
    std::vector<int> ValidPatterns(const TableMember& member) const;
    void Act(TableRunner& table, TableMember& member);

    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    std::map<int, Cards> cards_;  // by member id
    std::vector<int> stock_;
    int turnSeat_ = 0;
    int turnCard_ = -1;
    int turnFrom_ = 0;   // seat that threw or drew the turn card
    int offered_ = 0;    // seat of a chíu or win offer
    After after_ = After::kNextPlayer;
    double pot_ = 0;
    std::map<int, double> shares_;  // pot contributions by member id
    double dealEnd_ = 0;
    std::string lastWinner_;  // user name of the previous hand's winner
};

std::unique_ptr<TableGame> MakeChan(const TableSetup& setup);

}  // namespace devserver
