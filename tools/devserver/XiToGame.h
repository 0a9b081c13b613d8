#pragma once
// The Xi To game of the development server's tables: two cards face down, the choice of the one to
// show, three more cards face up one round at a time, each round a betting round (check, call, raise by
// a share of the pot, fold), and the showdown ranked by the rule core's hand kinds. The table runner
// does the seating, the ready phase, the clock and the settlement.
//
// A person whose clock ran out shows the second card or folds, as their own client would; a computer
// player shows its second card, checks when it can, calls up to two stakes and folds above, and raises
// once a round with two pairs or better.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/BettingRound.h"
#include "devserver/TableRunner.h"

namespace devserver {

class XiToGame : public TableGame {
public:
    explicit XiToGame(const TableSetup& setup) : setup_(setup) {}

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

    // The showdown's order of two hands of 2 to 5 codes: kind first, then the values from the highest.
    static bool Beats(const std::vector<long>& a, const std::vector<long>& b);

private:
    enum class Phase { kChoice, kBetting, kOver };
    struct Hand {
        std::vector<long> cards;  // the hidden card first once the choice is made
        bool chosen = false;
    };

    void Choose(TableRunner& table, TableMember& member, int index);
    void StartRound(TableRunner& table);
    void Act(TableRunner& table, TableMember& member, const std::string& command, int actionType);
    void AfterMove(TableRunner& table, TableMember& member, const char* command);
    void Showdown(TableRunner& table);
    double RaiseAmount(const TableMember& member, int actionType) const;

    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    std::vector<long> deck_;
    std::map<int, Hand> hands_;  // by member id
    BettingRound round_;
    int cardIndex_ = 1;  // the last card dealt to every hand
};

std::unique_ptr<TableGame> MakeXiTo(const TableSetup& setup);

}  // namespace devserver
