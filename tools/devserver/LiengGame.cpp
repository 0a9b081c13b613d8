/*
 * Runs one hand of a three-card betting game on a table runner. Deal gives out the cards, opens
 * the betting and starts the first turn. Messages from people, an expired clock and computer
 * players then meet in Act, which checks the turn, books the bet, tells the room and either passes
 * the turn on or ends the hand. The hands by member id, the betting round and the running flag are
 * the shared state, and Deal must have set them before Act accepts a move.
 */
#include "LiengGame.h"

// Index: shape and snapshot, what people send, the clock and computer players, then the hand.

#include <algorithm>

#include "games/betting/rules/ConstantLieng.h"
#include "games/betting/rules/LiengRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

std::unique_ptr<TableGame> MakeLieng(const TableSetup& setup) {
    return std::make_unique<LiengGame>(setup);
}

// A strict order: two hands equal in kind, points and values give false both ways round, which
// makes them a tie.
bool LiengGame::Beats(const std::vector<long>& a, const std::vector<long>& b) {
    const int ka = LiengRules::GetPairType(a);
    const int kb = LiengRules::GetPairType(b);
    if (ka != kb) {
        return ka > kb;
    }
    const long pa = LiengRules::GetScore(a);
    const long pb = LiengRules::GetScore(b);
    if (pa != pb) {
        return pa > pb;
    }
    // Vectors compare from the front, so with the highest value first 13, 9, 2 beats 13, 8, 7 on
    // the second value.
    return HighestFirst(LiengRules::GetListValue(a)) > HighestFirst(LiengRules::GetListValue(b));
}

TableShape LiengGame::Shape() const {
    TableShape shape;
    shape.seats = std::clamp(setup_.seats, 2, 6);
    shape.minPlayers = 2;
    return shape;
}

void LiengGame::MemberState(const TableMember& member, ISFSObject& object) const {
    if (member.playing && hands_.count(member.id) != 0) {
        // Three zeros show that the member holds cards without revealing them; the dealt codes run
        // from 5 to 56, so 0 is no card.
        object.PutIntArray("cardInHand", {0, 0, 0});
    }
    const BettingRound::Stake* stake = round_.Find(member);
    // A bet of -1 marks a member without a stake in the round, as distinct from one whose bet is
    // 0.
    object.PutDouble("totalBet", stake != nullptr ? stake->bet : -1);
    object.PutInt("actionType", stake != nullptr ? stake->action : 0);
}

void LiengGame::Snapshot(const TableRunner& table, const TableMember& viewer, ISFSObject& state) const {
    const auto hand = hands_.find(viewer.id);
    if (viewer.playing && hand != hands_.end()) {
        state.PutIntArray("cardInHand", IntList(hand->second));
    }
    state.PutDouble("totalCash", round_.Pot());
    const TableMember* current = table.MemberAtSeat(table.TurnSeat());
    state.PutDouble("followCash", current != nullptr ? round_.Follow(*current) : 0);
}

bool LiengGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                        const ObjectPtr& params) {
    if (command == "PLAYER_TO" || command == "PLAYER_THEO" || command == "CHOI_TOI_BEN" ||
        command == "PLAYER_UP_BO") {
        // Without an index -1 is passed on, which Act refuses for a raise and ignores for the
        // other moves. The command counts as handled even when Act refuses it.
        const auto index = params->GetInt("betRateIndex");
        Act(table, member, command, index ? *index : -1);
        return true;
    }
    return false;
}

void LiengGame::Clock(TableRunner& table) {
    if (TableMember* member = table.MemberAtSeat(table.TurnSeat())) {
        Act(table, *member, "PLAYER_UP_BO", -1);
    }
}

void LiengGame::ComputerTurn(TableRunner& table, TableMember& member) {
    if (!running_ || member.seat != table.TurnSeat()) {
        return;
    }
    const double follow = round_.Follow(member);
    const int kind = LiengRules::GetPairType(hands_[member.id]);
    // Raising needs an action still at 0 and cash strictly above the call plus one stake. With
    // stake 100 and 100 to follow, 200 left is not enough. A strong hand that cannot raise falls
    // through to the call limit below, so it too folds above two stakes.
    if (kind >= LiengRules::kRun && round_.Of(member).action == 0 && round_.Left(member) > follow + setup_.stake) {
        Act(table, member, "PLAYER_TO", 0);
    } else if (follow <= setup_.stake * 2) {
        Act(table, member, "PLAYER_THEO", -1);
    } else {
        Act(table, member, "PLAYER_UP_BO", -1);
    }
}

void LiengGame::Deal(TableRunner& table) {
    std::vector<long> deck;
    for (long code = 5; code <= 56; ++code) {
        deck.push_back(code);
    }
    std::shuffle(deck.begin(), deck.end(), table.Random());
    hands_.clear();
    const std::vector<TableMember*> players = table.Players();
    // The round is opened before the member objects are built, because MemberState reads the bet
    // and action from it.
    round_.Begin(players, setup_.stake);
    round_.NewRound();
    auto list = SFSArray::NewInstance();
    for (TableMember* player : players) {
        // Cards come off the back of the deck and are cut away at once, so no card is dealt twice;
        // six seats use 18 of the 52.
        hands_[player->id] = {deck[deck.size() - 1], deck[deck.size() - 2], deck[deck.size() - 3]};
        deck.resize(deck.size() - 3);
        list->AddSFSObject(table.MemberObject(*player));
    }
    running_ = true;
    const int first = players.empty() ? 0 : players.front()->seat;
    table.StartTurn(first, setup_.timing.turnSeconds);
    const int count = table.PlayerCount();
    const double pot = round_.Pot();
    // Built per member because each message carries that member's own cards, while the list of
    // players is shared.
    table.SendToEachPlayer("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("noPlayer", member.seat);
        start->PutInt("totalPlayer", count);
        start->PutDouble("totalCash", pot);
        start->PutDouble("followCash", 0);
        start->PutSFSArray("noPlayerList", list);
        start->PutIntArray("cardInHand", IntList(hands_[member.id]));
        start->PutInt("curNoPlayer", first);
        start->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        return start;
    });
}

void LiengGame::Act(TableRunner& table, TableMember& member, const std::string& command, int rateIndex) {
    if (!running_ || !member.playing || member.seat != table.TurnSeat() || !round_.IsIn(member)) {
        return table.Refuse(member.person.userId, command, "Chưa đến lượt của bạn");
    }
    BettingRound::Stake& stake = round_.Of(member);
    const double follow = round_.Follow(member);
    // The stake is held by reference, so the bet is noted before the payment; a bet going from 100
    // to 300 is echoed as 200.
    const double before = stake.bet;
    if (command == "PLAYER_TO") {
        // The bounds are tested before the index reaches the rate table.
        if (stake.action != 0 || rateIndex < 0 || rateIndex >= ConstantLieng::Constants::BET_RATE_COUNT) {
            return table.Refuse(member.person.userId, command, "Bạn không thể tố lúc này");
        }
        // A raise pays the call and the increase together: with stake 100, 200 to follow and a
        // rate of 2, the amount is 400.
        round_.Put(member, follow + setup_.stake * ConstantLieng::Constants::BET_BUTTON_RATE[rateIndex]);
        stake.action = stake.allIn ? ConstantLieng::ACTION_ALL_IN : ConstantLieng::ACTION_TO;
    } else if (command == "CHOI_TOI_BEN") {
        round_.Put(member, round_.Left(member));
        stake.action = ConstantLieng::ACTION_ALL_IN;
    } else if (command == "PLAYER_THEO") {
        round_.Put(member, follow);
        stake.action = ConstantLieng::ACTION_THEO;
    } else {
        round_.Fold(member);
        stake.action = ConstantLieng::ACTION_UP_BO;
    }
    const std::vector<TableMember*> players = table.Players();
    const bool alone = round_.InHand(players).size() <= 1;
    const bool over = alone || round_.RoundOver(players);
    // Seat 0 stands for nobody to act, and makes the code below stop the clock instead of starting
    // a turn.
    const int next = over ? 0 : round_.NextSeat(players, member.seat);
    ObjectPtr echo = BetEcho(table, member, round_, next, setup_.timing.turnSeconds);
    echo->PutDouble("betCash", stake.bet - before);
    if (next != 0) {
        table.StartTurn(next, setup_.timing.turnSeconds);
    } else {
        table.StopClock();
    }
    // The last move is sent before the showdown, so clients see the bet before the result.
    table.SendToRoom(command, echo);
    if (over) {
        Showdown(table);
    }
}

void LiengGame::Showdown(TableRunner& table) {
    // Cleared first, so a move arriving after the hand is decided is refused by Act.
    running_ = false;
    // The namespace prefix selects the shared free function; without it the name would find this
    // method.
    devserver::Showdown(table, round_, hands_, &LiengGame::Beats);
}

}  // namespace devserver
