#pragma once
// The Ba Cay game of the development server's tables: a dealer (chương) each hand, in turn; the bets
// against the dealer, joined bets (ké cửa), side bets between two players (cược biên) and the pot (gà)
// while the bets are open; the dealer draw; the deal of three cards each, the reveals; and the
// settlement of every bet by the hands' rank: points (the rule core's values summed modulo 10, 0 as
// 10), then the top card (suit rank, then value with the ace as 10). The table runner does the seating,
// the ready phase, the clocks and the settlement's transaction.
//
// Computer players keep the stake's bet, buy into the pot, accept side bets of up to two stakes, draw
// at once and reveal at once. A person who does not draw or reveal in time is drawn for and revealed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/TableRunner.h"

namespace devserver {

class BaCayGame : public TableGame {
public:
    explicit BaCayGame(const TableSetup& setup) : setup_(setup) {}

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

    // The rank of a hand of three codes 1 to 36: points, then the top card; higher is better.
    static int Rank(const std::vector<long>& codes);

private:
    enum class Phase { kBets, kDraw, kCompare, kOver };
    struct Seat {
        std::vector<long> cards;
        double bet = 0;  // the own bet against the dealer
        bool pot = false;
        bool revealed = false;
        bool sideBet = false;
    };
    struct Pair {
        int from = 0;  // member ids
        int to = 0;
        double amount = 0;
    };

    bool Open(const TableMember& member) const { return phase_ == Phase::kBets && member.playing; }
    TableMember* Dealer(TableRunner& table) { return table.MemberAtSeat(dealerSeat_); }
    void Bet(TableRunner& table, TableMember& member, int rate);
    void Join(TableRunner& table, TableMember& member, int toSeat, int rate);
    void AskSideBet(TableRunner& table, TableMember& member, int toSeat, int rate);
    void AcceptSideBet(TableRunner& table, TableMember& member, int fromSeat, int rate);
    void EnterPot(TableRunner& table, TableMember& member);
    void StartDraw(TableRunner& table);
    void Draw(TableRunner& table);
    void Reveal(TableRunner& table, TableMember& member);
    void Settle(TableRunner& table);
    double Committed(const TableMember& member) const;
    double BoxTotal(const TableMember& member) const;
    ObjectPtr DealerCash(TableRunner& table);

    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    int hands_ = 0;
    int dealerSeat_ = 0;
    double potTotal_ = 0;
    std::map<int, Seat> seats_;  // by member id
    std::vector<Pair> joins_;    // joined bets: from rides on to's box
    std::vector<Pair> sides_;
    std::map<int, std::map<int, int>> asked_;  // side bets asked: to -> from -> rate
};

std::unique_ptr<TableGame> MakeBaCay(const TableSetup& setup);

}  // namespace devserver
