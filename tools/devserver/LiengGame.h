#pragma once
// The Lieng game of the development server's tables: three cards face down, one betting round (call,
// raise by a multiple of the stake, all in, fold) and the showdown ranked by the rule core's hand kinds
// and points. The table runner does the seating, the ready phase, the clock and the settlement.
//
// A person whose clock ran out folds, as their own client would; a computer player raises once with a
// run or better, calls up to two stakes and folds above.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/BettingRound.h"
#include "devserver/TableRunner.h"

namespace devserver {

class LiengGame : public TableGame {
public:
    explicit LiengGame(const TableSetup& setup) : setup_(setup) {}

    TableShape Shape() const override;
    int StateNumber(bool result) const override { return result ? 3 : 2; }
    void Deal(TableRunner& table) override;
    bool Command(TableRunner& table, TableMember& member, const std::string& command,
                 const ObjectPtr& params) override;
    void Clock(TableRunner& table) override;
    void ComputerTurn(TableRunner& table, TableMember& member) override;
    void MemberState(const TableMember& member, Sfs2X::Entities::Data::ISFSObject& object) const override;
    void Snapshot(const TableRunner& table, const TableMember& viewer,
                  Sfs2X::Entities::Data::ISFSObject& state) const override;

    // The showdown's order of two three-card hands: kind, then points, then the values from the highest.
    static bool Beats(const std::vector<long>& a, const std::vector<long>& b);

private:
    void Act(TableRunner& table, TableMember& member, const std::string& command, int rateIndex);
    void Showdown(TableRunner& table);

    TableSetup setup_;
    bool running_ = false;
    std::map<int, std::vector<long>> hands_;  // by member id
    BettingRound round_;
};

std::unique_ptr<TableGame> MakeLieng(const TableSetup& setup);

}  // namespace devserver
