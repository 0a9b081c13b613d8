/*
 * Plays one table's hand: two hidden cards, one of them then shown, and three betting rounds. Deal
 * leads to the choice, the last Choose calls StartRound, and each accepted move goes through Act
 * to AfterMove, which passes the turn, starts the next round or calls Showdown. People, the clock
 * and computer players all enter through the same Choose and Act, so Act's rules hold for each of
 * them. phase_ decides which calls are accepted and cardIndex_ tells how far the dealing has come.
 */
#include "XiToGame.h"

// Index: shape and snapshot, what people send, the clock and computer players, then the hand: deal,
// choice, rounds and the showdown.

#include <algorithm>

#include "games/betting/rules/XiToRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr int kLastCard = 4;  // five cards: indices 0 to 4

}  // namespace

std::unique_ptr<TableGame> MakeXiTo(const TableSetup& setup) {
    return std::make_unique<XiToGame>(setup);
}

// Values are compared as whole lists, so the first difference from the top decides: 14, 9, 3 beats
// 14, 8, 7 because 9 is above 8. Of two equal hands neither beats the other.
bool XiToGame::Beats(const std::vector<long>& a, const std::vector<long>& b) {
    const int ka = XiToRules::GetPairType(a);
    const int kb = XiToRules::GetPairType(b);
    if (ka != kb) {
        return ka > kb;
    }
    return HighestFirst(XiToRules::GetVetorValue(a)) > HighestFirst(XiToRules::GetVetorValue(b));
}

// --- Shape and snapshot

TableShape XiToGame::Shape() const {
    TableShape shape;
    // Setups outside the range are pulled in, so 7 seats become 5. Five hands of five cards take
    // 25 of the 52 in the deck, so the draws, which do not test for an empty deck, cannot run out.
    shape.seats = std::clamp(setup_.seats, 2, 5);
    shape.minPlayers = 2;
    return shape;
}

int XiToGame::StateNumber(bool result) const {
    if (result) {
        return 4;
    }
    return phase_ == Phase::kChoice ? 2 : 3;
}

void XiToGame::MemberState(const TableMember& member, ISFSObject& object) const {
    const auto hand = hands_.find(member.id);
    if (member.playing && hand != hands_.end()) {
        // What the table sees: the hidden card face down, the shown ones.
        std::vector<long> seen = hand->second.cards;
        if (!seen.empty()) {
            seen[0] = 0;
        }
        // Until the choice is made neither card may be seen, so both go out as 0; afterwards index
        // 1 is the shown card and stays. The masking works on a copy, and the real hand keeps its
        // codes.
        if (!hand->second.chosen && seen.size() > 1) {
            seen[1] = 0;
        }
        object.PutIntArray("cardInHand", IntList(seen));
    }
    const BettingRound::Stake* stake = round_.Find(member);
    object.PutDouble("totalBet", stake != nullptr ? stake->bet : -1);
    object.PutInt("actionType", stake != nullptr ? stake->action : 0);
}

void XiToGame::Snapshot(const TableRunner& table, const TableMember& viewer, ISFSObject& state) const {
    const auto hand = hands_.find(viewer.id);
    // The viewer's own cards go out unmasked, so this state must reach no one but the viewer.
    if (viewer.playing && hand != hands_.end()) {
        state.PutIntArray("cardInHand", IntList(hand->second.cards));
        state.PutBool("playerSelected", hand->second.chosen);
    }
    state.PutDouble("totalCash", round_.Pot());
    // The amount to follow belongs to the member whose turn it is, not to the viewer, and is 0
    // when nobody is to act.
    const TableMember* current = table.MemberAtSeat(table.TurnSeat());
    state.PutDouble("followCash", current != nullptr ? round_.Follow(*current) : 0);
    state.PutFloat("timeSeLect", static_cast<float>(setup_.timing.declareSeconds));
}

// --- What people send

bool XiToGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                       const ObjectPtr& params) {
    if (command == "PLAYER_SELECT_CARD") {
        const auto index = params->GetInt("cardIndex");
        // The test for a playing member comes before hands_[member.id], since that lookup would
        // add an empty hand for a watcher. The index is read only after it is known to be present.
        if (!member.playing || phase_ != Phase::kChoice || hands_[member.id].chosen || !index ||
            (*index != 0 && *index != 1)) {
            table.Refuse(member.person.userId, command, "Bạn không thể chọn lá bài lúc này");
        } else {
            Choose(table, member, *index);
        }
    } else if (command == "PLAYER_TO" || command == "PLAYER_THEO" || command == "PLAYER_NHUONG_TO" ||
               command == "PLAYER_UP_BO") {
        const auto type = params->GetInt("actionType");
        Act(table, member, command, type ? *type : 0);
    } else {
        return false;
    }
    return true;
}

// --- The clock and computer players

void XiToGame::Clock(TableRunner& table) {
    if (phase_ == Phase::kChoice) {
        for (TableMember* player : table.Players()) {
            if (!hands_[player->id].chosen) {
                Choose(table, *player, 1);
            }
        }
        // Without this return the code below would see the betting phase that the last Choose may
        // just have opened, and fold its first player at once.
        return;
    }
    TableMember* member = table.MemberAtSeat(table.TurnSeat());
    if (phase_ == Phase::kBetting && member != nullptr) {
        Act(table, *member, "PLAYER_UP_BO", 0);
    }
}

void XiToGame::ComputerTurn(TableRunner& table, TableMember& member) {
    if (phase_ == Phase::kChoice) {
        if (member.playing && !hands_[member.id].chosen) {
            Choose(table, member, 1);
        }
        return;
    }
    if (phase_ != Phase::kBetting || member.seat != table.TurnSeat()) {
        return;
    }
    const double follow = round_.Follow(member);
    const int kind = XiToRules::GetPairType(hands_[member.id].cards);
    // A hand good enough to raise does so once; after that it is judged by price like the rest.
    // With a stake of 100 it calls 200 but gives up against 300, whatever its cards.
    if (kind >= XiToRules::kTwoPairs && !round_.Of(member).raised && round_.Left(member) > follow) {
        Act(table, member, "PLAYER_TO", XiToRules::kRaiseQuarter);
    } else if (follow <= 0) {
        Act(table, member, "PLAYER_NHUONG_TO", 0);
    } else if (follow <= setup_.stake * 2) {
        Act(table, member, "PLAYER_THEO", 0);
    } else {
        Act(table, member, "PLAYER_UP_BO", 0);
    }
}

// --- The hand

void XiToGame::Deal(TableRunner& table) {
    deck_.clear();
    for (long code = 5; code <= 56; ++code) {
        deck_.push_back(code);
    }
    std::shuffle(deck_.begin(), deck_.end(), table.Random());
    hands_.clear();
    const std::vector<TableMember*> players = table.Players();
    round_.Begin(players, setup_.stake);
    auto list = SFSArray::NewInstance();
    for (TableMember* player : players) {
        Hand& hand = hands_[player->id];
        hand.cards = {deck_.back(), deck_[deck_.size() - 2]};
        deck_.resize(deck_.size() - 2);
        list->AddSFSObject(table.MemberObject(*player));
    }
    cardIndex_ = 1;
    phase_ = Phase::kChoice;
    const double seconds = setup_.timing.declareSeconds;
    table.StartPhase(seconds);
    const int count = table.PlayerCount();
    const double pot = round_.Pot();
    // One message per player: the list is shared and describes everyone, while cardInHand holds
    // the receiver's own two codes.
    table.SendToEachPlayer("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("noPlayer", member.seat);
        start->PutInt("totalPlayer", count);
        start->PutDouble("totalCash", pot);
        start->PutDouble("followCash", 0);
        start->PutSFSArray("noPlayerList", list);
        start->PutIntArray("cardInHand", IntList(hands_[member.id].cards));
        start->PutFloat("timeSeLect", static_cast<float>(seconds));
        start->PutFloat("timeRemain", static_cast<float>(seconds));
        return start;
    });
}

// Index 1 is the shown place from here on, so picking the card at 0 swaps the two: with 9 and 30,
// index 0 leaves 30 hidden and shows 9. Callers check that the member has not chosen yet; a second
// call with 0 would swap the cards back.
void XiToGame::Choose(TableRunner& table, TableMember& member, int index) {
    Hand& hand = hands_[member.id];
    if (index == 0) {
        std::swap(hand.cards[0], hand.cards[1]);
    }
    hand.chosen = true;
    ObjectPtr shown = TableRunner::Answer();
    shown->PutInt("noPlayer", member.seat);
    shown->PutInt("cardNumber", static_cast<int>(hand.cards[1]));
    table.SendToRoom("PLAYER_SELECT_CARD", shown);
    for (const TableMember* player : table.Players()) {
        if (!hands_[player->id].chosen) {
            return;
        }
    }
    StartRound(table);
}

// One more card face up for everyone still in, then a betting round from the first of them.
void XiToGame::StartRound(TableRunner& table) {
    const std::vector<TableMember*> players = table.Players();
    // Goes from 1 to 2, 3 and 4, and a hand still in holds cardIndex_ + 1 cards once the loop
    // below is done.
    ++cardIndex_;
    round_.NewRound();
    phase_ = Phase::kBetting;
    auto list = SFSArray::NewInstance();
    for (TableMember* player : round_.InHand(players)) {
        Hand& hand = hands_[player->id];
        hand.cards.push_back(deck_.back());
        deck_.pop_back();
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutInt("noPlayer", player->seat);
        entry->PutInt("cardNumber", static_cast<int>(hand.cards.back()));
        list->AddSFSObject(entry);
    }
    const int first = round_.NextSeat(players, players.empty() ? 0 : players.back()->seat);
    ObjectPtr add = TableRunner::Answer();
    add->PutInt("cardIndex", cardIndex_);
    add->PutSFSArray("playerInGame", list);
    add->PutInt("curNoPlayer", first);
    add->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    // One player able to bet has nobody to bet against, so a round needs two.
    if (first != 0 && round_.CanBetCount(players) > 1) {
        table.StartTurn(first, setup_.timing.turnSeconds);
        table.SendToRoom("GAME_ADD_CARD", add);
        return;
    }
    // Nobody can bet any more: the remaining cards, then the showdown.
    add->PutInt("curNoPlayer", 0);
    table.SendToRoom("GAME_ADD_CARD", add);
    // The recursion ends because each call raises cardIndex_: if nobody can bet from index 2 on,
    // the cards for 3 and 4 follow straight away, then the showdown.
    if (cardIndex_ < kLastCard) {
        StartRound(table);
    } else {
        Showdown(table);
    }
}

// The share is taken of the pot as it would be after a call. With 100 in the pot and 20 to follow,
// that is 120: a quarter puts in 20 + 30 = 50, a half 80, the whole pot 140 and the double 260.
// Other types add one stake to the call.
double XiToGame::RaiseAmount(const TableMember& member, int actionType) const {
    const double follow = round_.Follow(member);
    const double pot = round_.Pot();
    const double whole = pot + follow;
    switch (actionType) {
        case XiToRules::kRaiseQuarter:
            return follow + whole * 0.25;
        case XiToRules::kRaiseHalf:
            return follow + whole * 0.5;
        case XiToRules::kRaiseAll:
            return 2 * follow + pot;
        case XiToRules::kRaiseDouble:
            return 3 * follow + 2 * pot;
        default:
            return follow + setup_.stake;
    }
}

void XiToGame::Act(TableRunner& table, TableMember& member, const std::string& command, int actionType) {
    if (!member.playing || phase_ != Phase::kBetting || member.seat != table.TurnSeat() ||
        !round_.IsIn(member)) {
        return table.Refuse(member.person.userId, command, "Chưa đến lượt của bạn");
    }
    BettingRound::Stake& stake = round_.Of(member);
    const double follow = round_.Follow(member);
    if (command == "PLAYER_NHUONG_TO") {
        if (follow > 0) {
            return table.Refuse(member.person.userId, command, "Bạn phải theo hoặc úp bỏ");
        }
        // A check moves no money, so the mark that the member has acted is set by hand.
        stake.acted = true;
        stake.action = 3;
        return AfterMove(table, member, "PLAYER_NHUONG_TO");
    }
    if (command == "PLAYER_THEO") {
        round_.Put(member, follow);
        stake.action = 2;
        return AfterMove(table, member, "PLAYER_THEO");
    }
    if (command == "PLAYER_TO") {
        if (stake.raised || actionType < XiToRules::kRaiseOther || actionType > XiToRules::kRaiseDouble) {
            return table.Refuse(member.person.userId, command, "Bạn không thể tố lúc này");
        }
        round_.Put(member, RaiseAmount(member, actionType));
        stake.raised = true;
        // Read after Put, which may have used up the member's cash; such a raise is reported as 9
        // in place of its type.
        stake.action = stake.allIn ? 9 : actionType;
        return AfterMove(table, member, "PLAYER_TO");
    }
    round_.Fold(member);
    stake.action = 1;
    AfterMove(table, member, "PLAYER_UP_BO");
}

void XiToGame::AfterMove(TableRunner& table, TableMember& member, const char* command) {
    const std::vector<TableMember*> players = table.Players();
    const bool alone = round_.InHand(players).size() <= 1;
    const bool over = alone || round_.RoundOver(players);
    // A next seat of 0 tells the clients that nobody is to act, and below it stops the clock
    // instead of starting a turn.
    const int next = over ? 0 : round_.NextSeat(players, member.seat);
    ObjectPtr echo = BetEcho(table, member, round_, next, setup_.timing.turnSeconds);
    echo->PutInt("actionType", round_.Of(member).action);
    if (next != 0) {
        table.StartTurn(next, setup_.timing.turnSeconds);
    } else {
        table.StopClock();
    }
    // Sent before the showdown or the next round, so that clients see the move ahead of the cards
    // it brings.
    table.SendToRoom(command, echo);
    if (alone || (over && cardIndex_ >= kLastCard)) {
        Showdown(table);
    } else if (over) {
        StartRound(table);
    }
}

void XiToGame::Showdown(TableRunner& table) {
    std::map<int, std::vector<long>> cards;
    for (const auto& hand : hands_) {
        cards[hand.first] = hand.second.cards;
    }
    // Set first, so that no choice or bet is accepted once the settlement has begun.
    phase_ = Phase::kOver;
    // Qualified, since the member function of the same name hides the free one.
    devserver::Showdown(table, round_, cards, &XiToGame::Beats);
}

}  // namespace devserver
