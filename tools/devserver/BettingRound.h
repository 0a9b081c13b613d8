#pragma once
// The money of a hand at the development server's Xi To and Lieng tables: each player's bet in the hand
// and in the running round, the round's level, folds and all-ins, who still has to act, and the order
// of the turns. The games hold one and ask it; it sends nothing.

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/TableRunner.h"

namespace devserver {

class BettingRound {
public:
    struct Stake {
        double bet = 0;    // put into the pot in this hand
        double round = 0;  // put in in the running round
        bool folded = false;
        bool allIn = false;
        bool acted = false;
        bool raised = false;  // raised in the running round
        int action = 0;       // the table's action type of the last move
    };

    // A new hand: each player puts `ante` in.
    void Begin(const std::vector<TableMember*>& players, double ante);
    // A new round: nothing put in yet, nobody has acted.
    void NewRound();

    Stake& Of(const TableMember& member) { return stakes_[member.id]; }
    const Stake* Find(const TableMember& member) const;
    double Pot() const;
    // What `member` must add to stay in, at most what they still hold.
    double Follow(const TableMember& member) const;
    // What `member` still holds beside their bet.
    double Left(const TableMember& member) const;
    // Puts `amount` (at most what is left) in; a raise above the level makes everyone else act again.
    void Put(const TableMember& member, double amount);
    void Fold(const TableMember& member);
    bool IsIn(const TableMember& member) const;
    // The players still in the hand, and those of them who can still bet.
    std::vector<TableMember*> InHand(const std::vector<TableMember*>& players) const;
    int CanBetCount(const std::vector<TableMember*>& players) const;
    // Everyone still in has acted and matched the level (or is all in).
    bool RoundOver(const std::vector<TableMember*>& players) const;
    // The next seat after `from` that can still bet; 0 when none.
    int NextSeat(const std::vector<TableMember*>& players, int from) const;

private:
    bool CanBet(const TableMember& member) const;

    std::map<int, Stake> stakes_;  // by member id
    double level_ = 0;
};

// The echo of a bet of `member` for the room: {noPlayer, totalCash, followCash (what the seat `next`
// must add), userCash (what the bettor still holds), totalBet, curNoPlayer, timeRemain}.
ObjectPtr BetEcho(const TableRunner& table, const TableMember& member, const BettingRound& round, int next,
                  double seconds);

// Card codes as the protocol's Int array.
std::vector<std::int32_t> IntList(const std::vector<long>& cards);
// The values of a hand from the highest down, for the tie-break of two hands of one kind.
std::vector<long> HighestFirst(std::vector<long> values);

// The showdown of Xi To and Lieng: the best hand still in (`beats`; an exact tie to the earlier seat)
// wins every other player's bet; "GAME_FINISH" shows the hands still in (when more than one) with the
// money changes; the hand is over.
using Beats = bool (*)(const std::vector<long>&, const std::vector<long>&);
void Showdown(TableRunner& table, const BettingRound& round, const std::map<int, std::vector<long>>& hands,
              Beats beats);

// What every other player of the hand owes `winner`: their whole bet.
std::vector<TableRunner::Debt> PotDebts(const std::vector<TableMember*>& players, const TableMember& winner,
                                        const BettingRound& round);

}  // namespace devserver
