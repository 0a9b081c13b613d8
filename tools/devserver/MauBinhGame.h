#pragma once
// The Mau Binh game of the development server's tables: the deal of thirteen cards, the arranging
// phase (arranged hands confirmed and taken back), the comparison row by row with "Binh lủng" hands
// and the special whole hands, and the scoring. The table runner does the seating, the ready phase,
// the clock and the settlement; the project's rule core (games/maubinh/rules) names, compares and
// arranges the rows.
//
// Computer players, and people who left, arrange with the rule core's automatic arrangement and
// confirm; a person who has not confirmed when the arranging time runs out plays the hand as dealt.
// The scoring and the special hands are listed in tools/devserver/README.md.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/TableRunner.h"

namespace devserver {

namespace maubinh {

// The special whole hand of an arranged hand ("Sảnh rồng", "Lục phé bôn", "Ba thùng", "Ba sảnh"), or
// empty for none. The hand must be 13 distinct cards.
std::string SpecialHand(const std::vector<long>& hand);
// True when the rows are out of order (a row stronger than the row after it).
bool IsBinhLung(const std::vector<long>& hand);
// What `a` wins from `b` in stakes, by row (Chi 1, Chi 2, Chi 3; -1 when it loses the row), for two
// hands without a special hand: a "Binh lủng" hand loses every row to a sound one, two of them draw.
std::vector<int> RowResults(const std::vector<long>& a, const std::vector<long>& b);
// What a special hand wins from every player without one, in stakes.
inline constexpr int SPECIAL_STAKES = 6;

}  // namespace maubinh

class MauBinhGame : public TableGame {
public:
    static constexpr int kArranging = 2;
    static constexpr int kComparing = 3;
    static constexpr int kFinished = 4;

    explicit MauBinhGame(const TableSetup& setup);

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

    // The arranging phase's seconds: three turns.
    double ArrangeSeconds() const { return setup_.timing.turnSeconds * 3; }
    // The pause between two compared rows.
    double RowSeconds() const;

private:
    struct Hand {
        std::vector<long> dealt;
        std::vector<long> arranged;  // the hand as confirmed (or as dealt when never confirmed)
        bool confirmed = false;
        std::string special;
        bool lung = false;
    };
    enum class Phase { kArrange, kCompare, kOver };

    Hand* HandOf(const TableMember& member);
    const Hand* HandOf(const TableMember& member) const;
    void Confirm(TableRunner& table, TableMember& member, const std::vector<long>& arranged);
    void Unconfirm(TableRunner& table, TableMember& member);
    void StartComparing(TableRunner& table);
    void CompareRow(TableRunner& table, int row);
    void Finish(TableRunner& table);

    TableSetup setup_;
    Phase phase_ = Phase::kOver;
    std::map<int, Hand> hands_;  // by member id
    int nextRow_ = 0;            // the row the next clock compares; 3: the result
};

std::unique_ptr<TableGame> MakeMauBinh(const TableSetup& setup);

}  // namespace devserver
