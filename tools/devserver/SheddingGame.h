#pragma once
// The Tien Len and Sam game of the development server's tables: the deal, the Sam declaration, plays
// and passes checked by the project's rule cores, trick ends, the turn order and the result with its
// debts. The table runner does the seating, the ready phase, the clock and the settlement.
//
// A person whose clock ran out passes, or leads their lowest card, as their own client would; a
// computer player picks the lowest legal play the rule core suggests or finds.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/TableRunner.h"
#include "games/shedding/rules/ShedCard.h"

namespace devserver {

using shedding::CardList;

class SheddingGame : public TableGame {
public:
    enum class Kind { kTienLen, kSam };

    SheddingGame(Kind kind, const TableSetup& setup);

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

    Kind GameKind() const { return kind_; }
    // The hands of the running game in seat order (for checks).
    std::vector<CardList> Hands(const TableRunner& table) const;

private:
    struct Hand {
        CardList cards;
        bool passed = false;
        bool declared = false;
        bool oneCard = false;
    };
    enum class Phase { kDeclare, kPlay, kOver };

    bool IsSam() const { return kind_ == Kind::kSam; }
    Hand& HandOf(const TableMember& member) { return hands_[member.id]; }
    bool LegalPlay(const TableMember& member, const CardList& cards) const;
    void Play(TableRunner& table, TableMember& member, const CardList& cards);
    void Pass(TableRunner& table, TableMember& member);
    void Declare(TableRunner& table, TableMember& member, bool sam);
    void DeclaredAll(TableRunner& table);
    void StartPlay(TableRunner& table, int leader);
    void BeginTurn(TableRunner& table, int seat);
    void ApplyPlay(TableRunner& table, TableMember& member, const CardList& cards);
    void ApplyPass(TableRunner& table, TableMember& member);
    int NextInTrick(TableRunner& table, int from);
    std::vector<TableRunner::Debt> Debts(TableRunner& table, const TableMember& winner);
    void Finish(TableRunner& table, TableMember& winner);
    CardList ComputerPlay(const TableMember& member) const;

    Kind kind_;
    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    std::map<int, Hand> hands_;  // by member id
    std::vector<CardList> trick_;
    int lastPlayer_ = 0;  // seat of the trick's last play
    int passes_ = 0;
    int leader_ = 0;     // seat that leads the first trick of the hand
    int samCaller_ = 0;  // seat of a Sam declaration in this hand
    std::string lastWinnerName_;
};

std::unique_ptr<TableGame> MakeTienLen(const TableSetup& setup);
std::unique_ptr<TableGame> MakeSam(const TableSetup& setup);

}  // namespace devserver
