/*
 * Keeps a hand's stakes in one map keyed by member id and works out from it who owes what, whose
 * turn it is and who is paid. Betting changes only the stakes: a player's cash stays as it was,
 * and what they can still spend is that cash less their bet. Begin starts the hand, NewRound opens
 * each later round, and Put and Fold record the moves that RoundOver and NextSeat read. Showdown
 * ends the hand by turning the bets into debts to one winner.
 */
#include "BettingRound.h"

#include <algorithm>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

// The ante counts in the bet but not in the round or the level, so nobody owes anything when
// betting opens. With an ante of 100, a player holding 60 puts in 60 and is all in at once.
void BettingRound::Begin(const std::vector<TableMember*>& players, double ante) {
    stakes_.clear();
    level_ = 0;
    for (const TableMember* player : players) {
        Stake& stake = stakes_[player->id];
        stake.bet = std::min(ante, player->person.cash);
        stake.allIn = stake.bet >= player->person.cash && ante > 0;
    }
}

// The bet, folded and allIn carry over, since they hold for the whole hand.
void BettingRound::NewRound() {
    level_ = 0;
    for (auto& entry : stakes_) {
        entry.second.round = 0;
        entry.second.acted = false;
        entry.second.raised = false;
        entry.second.action = 0;
    }
}

// Unlike Of, this adds no entry, so asking about a member without a stake gives null and does not
// bring them into the hand.
const BettingRound::Stake* BettingRound::Find(const TableMember& member) const {
    const auto found = stakes_.find(member.id);
    return found != stakes_.end() ? &found->second : nullptr;
}

double BettingRound::Pot() const {
    double pot = 0;
    for (const auto& entry : stakes_) {
        pot += entry.second.bet;
    }
    return pot;
}

double BettingRound::Left(const TableMember& member) const {
    const Stake* stake = Find(member);
    return std::max(0.0, member.person.cash - (stake != nullptr ? stake->bet : 0));
}

// With the level at 50 and 20 already put in this round, 30 is owed; a player with only 10 left
// owes 10.
double BettingRound::Follow(const TableMember& member) const {
    const Stake* stake = Find(member);
    const double owed = std::max(0.0, level_ - (stake != nullptr ? stake->round : 0));
    return std::min(owed, Left(member));
}

void BettingRound::Put(const TableMember& member, double amount) {
    Stake& stake = Of(member);
    // An amount of zero is a valid move: it adds nothing but still marks the player as having
    // acted.
    const double paid = std::clamp(amount, 0.0, Left(member));
    stake.bet += paid;
    stake.round += paid;
    stake.acted = true;
    // Only passing the level counts as a raise. At level 50, a player with 20 in who adds 80
    // reaches 100, which becomes the level; one who goes all in for a total of 40 leaves the level
    // and the others' turns alone.
    if (stake.round > level_) {
        level_ = stake.round;
        stake.raised = true;
        for (auto& entry : stakes_) {
            if (entry.first != member.id) {
                entry.second.acted = false;
            }
        }
    }
    // Left reads the same stake, so this must come after the bet has grown.
    stake.allIn = Left(member) <= 0;
}

void BettingRound::Fold(const TableMember& member) {
    Stake& stake = Of(member);
    stake.folded = true;
    stake.acted = true;
}

bool BettingRound::IsIn(const TableMember& member) const {
    const Stake* stake = Find(member);
    return stake != nullptr && !stake->folded;
}

bool BettingRound::CanBet(const TableMember& member) const {
    const Stake* stake = Find(member);
    return stake != nullptr && !stake->folded && !stake->allIn;
}

std::vector<TableMember*> BettingRound::InHand(const std::vector<TableMember*>& players) const {
    std::vector<TableMember*> in;
    for (TableMember* player : players) {
        if (IsIn(*player)) {
            in.push_back(player);
        }
    }
    return in;
}

int BettingRound::CanBetCount(const std::vector<TableMember*>& players) const {
    int count = 0;
    for (const TableMember* player : players) {
        count += CanBet(*player) ? 1 : 0;
    }
    return count;
}

bool BettingRound::RoundOver(const std::vector<TableMember*>& players) const {
    for (const TableMember* player : players) {
        const Stake* stake = Find(*player);
        // Folded and all-in players are passed over, so a cleared acted flag or a round below the
        // level on them cannot hold the round open.
        if (stake != nullptr && CanBet(*player) && (!stake->acted || stake->round < level_)) {
            return false;
        }
    }
    return true;
}

int BettingRound::NextSeat(const std::vector<TableMember*>& players, int from) const {
    const int count = static_cast<int>(players.size());
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (players[static_cast<size_t>(i)]->seat == from) {
            at = i;
        }
    }
    // Wraps past the end of the list and tries the starting seat last, so that seat comes back
    // when it alone can still bet.
    for (int step = 1; step <= count; ++step) {
        const TableMember* next = players[static_cast<size_t>((at + step) % count)];
        if (CanBet(*next)) {
            return next->seat;
        }
    }
    return 0;
}

// The sums are read from the round as it stands, so the move must be recorded before the echo is
// built.
ObjectPtr BetEcho(const TableRunner& table, const TableMember& member, const BettingRound& round, int next,
                  double seconds) {
    ObjectPtr echo = TableRunner::Answer();
    const TableMember* after = table.MemberAtSeat(next);
    const BettingRound::Stake* stake = round.Find(member);
    echo->PutInt("noPlayer", member.seat);
    echo->PutDouble("totalCash", round.Pot());
    echo->PutDouble("followCash", after != nullptr ? round.Follow(*after) : 0);
    echo->PutDouble("userCash", round.Left(member));
    echo->PutDouble("totalBet", stake != nullptr ? stake->bet : 0);
    echo->PutInt("curNoPlayer", next);
    echo->PutFloat("timeRemain", static_cast<float>(next != 0 ? seconds : 0));
    return echo;
}

std::vector<std::int32_t> IntList(const std::vector<long>& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

std::vector<long> HighestFirst(std::vector<long> values) {
    // Sorting through reverse iterators gives descending order: 3, 9, 5 becomes 9, 5, 3.
    std::sort(values.rbegin(), values.rend());
    return values;
}

void Showdown(TableRunner& table, const BettingRound& round, const std::map<int, std::vector<long>>& hands,
              Beats beats) {
    // Static because the lambda returns a reference, which must outlive the call.
    static const std::vector<long> kNoHand;
    const auto hand = [&hands](const TableMember& m) -> const std::vector<long>& {
        const auto found = hands.find(m.id);
        return found != hands.end() ? found->second : kNoHand;
    };
    const std::vector<TableMember*> players = table.Players();
    const std::vector<TableMember*> in = round.InHand(players);
    // If everyone has folded the first player wins, so the table must have at least one player
    // here.
    TableMember* winner = in.empty() ? players.front() : in.front();
    for (TableMember* player : in) {
        if (beats(hand(*player), hand(*winner))) {
            winner = player;
        }
    }
    // Settled before the results are built, as they report each player's change from it.
    const std::map<int, double> change = table.Settle(PotDebts(players, *winner, round));
    auto affected = Sfs2X::Entities::Data::SFSArray::NewInstance();
    for (const TableMember* player : players) {
        ObjectPtr result = Sfs2X::Entities::Data::SFSObject::NewInstance();
        result->PutInt("noPlayer", player->seat);
        // A hand won because the others folded is not shown.
        if (round.IsIn(*player) && in.size() > 1) {
            result->PutIntArray("cardInHand", IntList(hand(*player)));
        }
        result->PutDouble("userCash", player->person.cash);
        result->PutUtfString("userMessageAffect", player == winner ? "Thắng" : "Thua");
        const auto found = change.find(player->id);
        result->PutDouble("userCashAffect", found != change.end() ? found->second : 0);
        affected->AddSFSObject(result);
    }
    ObjectPtr finish = TableRunner::Answer();
    finish->PutSFSArray("userAffect", affected);
    table.SendToRoom("GAME_FINISH", finish);
    table.Finish();
}

std::vector<TableRunner::Debt> PotDebts(const std::vector<TableMember*>& players, const TableMember& winner,
                                        const BettingRound& round) {
    std::vector<TableRunner::Debt> debts;
    for (const TableMember* player : players) {
        const BettingRound::Stake* stake = round.Find(*player);
        // The winner's own bet is no debt: with bets of 50, 50 and 20 and the first player
        // winning, the debts are 50 and 20.
        if (player->id != winner.id && stake != nullptr && stake->bet > 0) {
            debts.push_back({player->id, winner.id, stake->bet});
        }
    }
    return debts;
}

}  // namespace devserver
