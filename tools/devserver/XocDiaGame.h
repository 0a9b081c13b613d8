#pragma once
// The Xoc Dia game of the development server's tables: the round (waiting, four coins shaken at random,
// bets, the player banker's choice, payment by doors and rates), the banker's place and the history.
// The server banks unless a player (a person or a computer player) takes the place. Computer players
// bet in every round and now and then take the bank, which they hand back after a few rounds. The
// table runner seats everybody (the people beyond its seats as watchers who bet all the same), runs the
// phase clocks and settles each round in one transaction; a round follows the last without a ready
// phase.
//
// The banker's choice, simplified: after the bets the banker sees the difference between the even and
// the odd door as an amount to sell or to balance. A purchase of that door counts as a bet on the other
// parity door (the buyer takes the banker's side); giving up a surplus lets players add that much to
// its door. The bets of a round are judged with the rule core (the doors a result lights).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/TableRunner.h"
#include "games/xocdia/rules/ConstantXocDia.h"

namespace devserver {

class XocDiaGame : public TableGame {
public:
    // State numbers as the clients read them ("gameState").
    static constexpr int kWaiting = ConstantXocDia::STATE_WAITING;
    static constexpr int kShaking = ConstantXocDia::STATE_SHAKING;
    static constexpr int kBetting = ConstantXocDia::STATE_BETTING;
    static constexpr int kChoosing = ConstantXocDia::STATE_CHOOSING;
    static constexpr int kFinished = ConstantXocDia::STATE_FINISHED;
    static constexpr double kShakeSeconds = 4;

    explicit XocDiaGame(const TableSetup& setup);

    TableShape Shape() const override;
    int StateNumber(bool result) const override;
    void Deal(TableRunner& table) override;
    bool Command(TableRunner& table, TableMember& member, const std::string& command,
                 const ObjectPtr& params) override;
    void Clock(TableRunner& table) override;
    void ComputerTurn(TableRunner& table, TableMember& member) override;
    void Snapshot(const TableRunner& table, const TableMember& viewer,
                  Sfs2X::Entities::Data::ISFSObject& state) const override;

    int State() const { return state_; }
    const std::string& BankerName() const { return bankerName_; }
    const std::vector<int>& History() const { return history_; }
    const std::vector<int>& LastResult() const { return result_; }
    // Computer players take the bank only when allowed (on by default).
    void SetComputersBank(bool allowed) { computersBank_ = allowed; }

private:
    struct Bets {
        std::vector<std::pair<int, double>> placed;  // door, amount of this round
        std::vector<std::pair<int, int>> chips;      // door, mucCuoc of this round
        std::vector<std::pair<int, int>> lastChips;  // door, mucCuoc of the last round
        double Staked() const;
    };

    bool IsBanker(const TableMember& member) const {
        return !bankerName_.empty() && member.person.userName == bankerName_;
    }
    TableMember* Banker(TableRunner& table);
    double DoorTotal(int door) const;
    ObjectPtr PlayerObject(const TableRunner& table, const TableMember& member, bool withBets) const;
    // Checks and applies one bet; the refusal's message, or empty when it went on the door.
    std::string PlaceBet(TableRunner& table, TableMember& member, int door, int mucCuoc, double amount,
                         bool broadcast);
    void Bet(TableRunner& table, TableMember& member, const ObjectPtr& params);
    void RepeatBets(TableRunner& table, TableMember& member, bool doubled);
    void TakeBank(TableRunner& table, TableMember& member);
    void QuitBank(TableRunner& table, TableMember& member);
    void BankerAnnounced(TableRunner& table, const std::string& name);
    void BankerQuit(TableRunner& table);
    bool BankerChoice(TableRunner& table, TableMember& member, const std::string& command,
                      const ObjectPtr& params);
    void Offer(TableRunner& table, const char* command, int door, double cash, double surplus);
    void Trade(TableRunner& table, TableMember& member, const std::string& command, double cash);

    void StartRound(TableRunner& table);
    void OpenBetting(TableRunner& table);
    void CloseBetting(TableRunner& table);
    void Finish(TableRunner& table);

    TableSetup setup_;
    std::vector<int> chips_ = {1, 2, 5, 10, 50};
    std::vector<float> rates_ = {1, 1, 12, 2.5f, 2.5f, 12};
    double bankerMinimum_;
    std::string bankerName_;
    int bankerRounds_ = 0;  // rounds a computer banker has held the bank
    bool computersBank_ = true;
    int state_ = kWaiting;
    std::map<int, Bets> bets_;  // by member id
    std::vector<int> history_;
    int evenRounds_ = 0;
    int oddRounds_ = 0;
    std::vector<int> result_;
    double onOffer_[2] = {0, 0};
    double surplus_[2] = {0, 0};
    bool chosen_ = false;
};

std::unique_ptr<TableGame> MakeXocDia(const TableSetup& setup);

}  // namespace devserver
