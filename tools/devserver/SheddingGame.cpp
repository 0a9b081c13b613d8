/*
 * Runs one hand of either of two card-shedding games, with the kind deciding hand size, rules,
 * phases and scoring. Deal resets the state and opens the declaring phase for Sam or the first
 * turn for Tien len. Commands from people are checked in Play, Pass and Declare, while the clock
 * and computer players may go straight to ApplyPlay and ApplyPass, which change the hand, move the
 * turn and tell the room. The plays since the last sweep lie in trick_, and lastPlayer_ leads once
 * the others have passed. Finish settles the debts, announces the result and closes the hand.
 */
#include "SheddingGame.h"

// Index: shape and snapshot, what people send (play, pass, declare), the clock and computer players,
// then the hand: deal, declaration, turns, tricks and the result.

#include <algorithm>

#include "games/shedding/rules/SamRules.h"
#include "games/shedding/rules/TienLenRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// Card codes are held as long here but travel as 32-bit integers.
std::vector<std::int32_t> IntList(const CardList& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

}  // namespace

std::unique_ptr<TableGame> MakeTienLen(const TableSetup& setup) {
    return std::make_unique<SheddingGame>(SheddingGame::Kind::kTienLen, setup);
}

std::unique_ptr<TableGame> MakeSam(const TableSetup& setup) {
    return std::make_unique<SheddingGame>(SheddingGame::Kind::kSam, setup);
}

SheddingGame::SheddingGame(Kind kind, const TableSetup& setup) : kind_(kind), setup_(setup) {}

// --- Shape and snapshot

TableShape SheddingGame::Shape() const {
    // A table has at least two seats, even when the setup asks for fewer.
    TableShape shape;
    shape.seats = std::max(2, setup_.seats);
    shape.minPlayers = 2;
    return shape;
}

// The numbers depend on the game: Tien len has 3 for play and 4 for the result, Sam has 3 for
// declaring, 4 for play and 5 for the result. A 4 therefore means nothing without the kind.
int SheddingGame::StateNumber(bool result) const {
    if (result) {
        return IsSam() ? 5 : 4;
    }
    if (phase_ == Phase::kDeclare) {
        return 3;
    }
    return IsSam() ? 4 : 3;
}

void SheddingGame::MemberState(const TableMember& member, ISFSObject& object) const {
    const auto hand = hands_.find(member.id);
    // The flags below look into the hand only when this holds, so a spectator or a member without
    // a hand gets three times false.
    const bool inHand = member.playing && hand != hands_.end();
    object.PutBool("isConfirm", inHand && hand->second.declared);
    object.PutBool("boLuot", inHand && hand->second.passed);
    object.PutBool("bao1", inHand && hand->second.oneCard);
}

// Adds the viewer's own cards and nobody else's, then the plays of the running trick, oldest
// first.
void SheddingGame::Snapshot(const TableRunner&, const TableMember& viewer, ISFSObject& state) const {
    const auto hand = hands_.find(viewer.id);
    if (viewer.playing && hand != hands_.end()) {
        state.PutIntArray("cardInHand", IntList(hand->second.cards));
    }
    auto throws = SFSArray::NewInstance();
    for (const CardList& play : trick_) {
        throws->AddIntArray(IntList(play));
    }
    state.PutSFSArray("cardThrowList", throws);
}

// In the order of table.Players(), with an empty list for a player without a hand so that the
// positions still match.
std::vector<CardList> SheddingGame::Hands(const TableRunner& table) const {
    std::vector<CardList> hands;
    for (const TableMember* player : table.Players()) {
        const auto hand = hands_.find(player->id);
        hands.push_back(hand != hands_.end() ? hand->second.cards : CardList());
    }
    return hands;
}

// --- What people send

bool SheddingGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                           const ObjectPtr& params) {
    if (command == "PLAYER_DANH_BAI") {
        const auto cards = params->GetIntArray("cardThrow");
        // A missing card list counts as an empty one and goes through the same checks.
        Play(table, member, cards ? CardList(cards->begin(), cards->end()) : CardList());
    } else if (command == "PLAYER_BO_LUOT") {
        Pass(table, member);
    } else if (command == "PLAYER_BAO_SAM" || command == "PLAYER_KHONG_SAM") {
        // Refused but still handled: the method returns true here, and false is kept for commands
        // it does not know.
        if (!IsSam()) {
            table.Refuse(member.person.userId, command, "Bàn Tiến lên không có báo sâm");
        } else {
            Declare(table, member, command == "PLAYER_BAO_SAM");
        }
    } else {
        return false;
    }
    return true;
}

// Checks two things: that the cards are in the member's hand, and that the game's rules let them
// be thrown on the trick. Nothing is changed.
bool SheddingGame::LegalPlay(const TableMember& member, const CardList& cards) const {
    const auto hand = hands_.find(member.id);
    if (hand == hands_.end()) {
        return false;
    }
    // Works on a copy and removes what it finds, so a card listed twice fails the second time: 5,
    // 5 from a hand with one 5 is refused.
    CardList rest = hand->second.cards;
    for (long card : cards) {
        const auto found = std::find(rest.begin(), rest.end(), card);
        if (found == rest.end()) {
            return false;  // not in the hand, or listed twice
        }
        rest.erase(found);
    }
    // Sam's rule also gets the whole hand as it was before the play.
    return IsSam() ? sam::CanThrow(cards, trick_, hand->second.cards) : tienlen::CanThrow(cards, trick_);
}

// The gate for people's plays: right phase, own turn, legal cards. ApplyPlay repeats none of these
// checks.
void SheddingGame::Play(TableRunner& table, TableMember& member, const CardList& cards) {
    if (!member.playing || phase_ != Phase::kPlay || member.seat != table.TurnSeat() ||
        !LegalPlay(member, cards)) {
        return table.Refuse(member.person.userId, "PLAYER_DANH_BAI", "Lá bài bạn chọn không hợp lí");
    }
    ApplyPlay(table, member, cards);
}

void SheddingGame::Pass(TableRunner& table, TableMember& member) {
    // An empty trick means that the member leads, and a leader has to play.
    if (!member.playing || phase_ != Phase::kPlay || member.seat != table.TurnSeat() || trick_.empty()) {
        return table.Refuse(member.person.userId, "PLAYER_BO_LUOT", "Bạn không thể bỏ lượt lúc này");
    }
    ApplyPass(table, member);
}

void SheddingGame::Declare(TableRunner& table, TableMember& member, bool sam) {
    const char* command = sam ? "PLAYER_BAO_SAM" : "PLAYER_KHONG_SAM";
    // Each player answers once, and one Sam call is allowed per hand. A second caller is refused
    // without being marked, so they can still decline.
    if (!member.playing || phase_ != Phase::kDeclare || HandOf(member).declared || (sam && samCaller_ != 0)) {
        return table.Refuse(member.person.userId, command, "Bạn không thể báo lúc này");
    }
    HandOf(member).declared = true;
    if (sam) {
        // Seats count from 1, which leaves 0 free to mean that nobody called.
        samCaller_ = member.seat;
    }
    ObjectPtr notice = TableRunner::Answer();
    notice->PutInt("noPlayer", member.seat);
    table.SendToRoom(command, notice);
    // The last answer starts play from inside this call, so the phase may have changed when
    // Declare returns.
    DeclaredAll(table);
}

// Play begins once every player declared, the Sam caller leading.
void SheddingGame::DeclaredAll(TableRunner& table) {
    for (const TableMember* player : table.Players()) {
        if (!HandOf(*player).declared) {
            return;
        }
    }
    // Passes 0 when nobody called; StartPlay then falls back on the leader chosen in Deal.
    StartPlay(table, samCaller_);
}

// --- The clock and computer players

void SheddingGame::Clock(TableRunner& table) {
    if (phase_ == Phase::kDeclare) {
        // Silence counts as declining. The last of these answers moves the hand on to play, and
        // the return below keeps this same tick from also acting on the new turn.
        for (TableMember* player : table.Players()) {
            if (!HandOf(*player).declared) {
                Declare(table, *player, false);
            }
        }
        return;
    }
    TableMember* member = table.MemberAtSeat(table.TurnSeat());
    if (phase_ != Phase::kPlay || !member) {
        return;
    }
    // A person whose clock ran out passes, or leads their lowest card, as their own client would.
    if (trick_.empty()) {
        // This skips LegalPlay, so the card has to come from the member's own hand; sorting puts
        // the lowest first.
        ApplyPlay(table, *member, {shedding::SortedCopy(HandOf(*member).cards).front()});
    } else {
        ApplyPass(table, *member);
    }
}

void SheddingGame::ComputerTurn(TableRunner& table, TableMember& member) {
    if (phase_ == Phase::kDeclare) {
        if (member.playing && !HandOf(member).declared) {
            // Computer players decline Sam in every case.
            Declare(table, member, false);
        }
        return;
    }
    if (phase_ != Phase::kPlay || member.seat != table.TurnSeat()) {
        return;
    }
    // An empty choice means passing.
    const CardList play = ComputerPlay(member);
    if (play.empty()) {
        ApplyPass(table, member);
    } else {
        ApplyPlay(table, member, play);
    }
}

// Gathers candidates in order of preference and returns the first that LegalPlay accepts: the rule
// core's suggestion, then neighbouring cards of the sorted hand, then single cards from the lowest
// up. With an empty trick there are just the singles, so the computer leads its lowest legal card.
CardList SheddingGame::ComputerPlay(const TableMember& member) const {
    const CardList hand = shedding::SortedCopy(hands_.at(member.id).cards);
    std::vector<CardList> candidates;
    if (!trick_.empty()) {
        const shedding::CPlaySuggestion suggestion =
            IsSam() ? sam::GuideCardToThrow(hand, trick_) : tienlen::GuideCardToThrow(hand, trick_);
        if (!suggestion.picks.empty()) {
            candidates.push_back(suggestion.PickedCards());
        }
        // Sets of the size of the play to beat, lowest first.
        const std::size_t size = trick_.back().size();
        // A window slides over the sorted hand: five cards against a pair give positions 0-1, 1-2,
        // 2-3 and 3-4. Adding size to i, rather than subtracting it from the unsigned hand size,
        // keeps a hand smaller than the play from wrapping round; the loop is then skipped.
        for (std::size_t i = 0; i + size <= hand.size(); ++i) {
            candidates.emplace_back(hand.begin() + static_cast<long>(i),
                                    hand.begin() + static_cast<long>(i + size));
        }
    }
    for (long card : hand) {
        candidates.push_back({card});
    }
    for (const CardList& candidate : candidates) {
        if (LegalPlay(member, candidate)) {
            return candidate;
        }
    }
    return {};  // nothing beats the trick: pass
}

// --- The hand

void SheddingGame::Deal(TableRunner& table) {
    CardList deck;
    for (long code = shedding::kLowestCode; code <= shedding::kHighestCode; ++code) {
        deck.push_back(code);
    }
    std::shuffle(deck.begin(), deck.end(), table.Random());
    const std::size_t handSize = IsSam() ? 10 : 13;
    // Everything left from the last hand goes before the new cards are given out; an old pass
    // count or Sam caller would distort the tricks and the scoring.
    hands_.clear();
    trick_.clear();
    passes_ = 0;
    samCaller_ = 0;
    auto list = SFSArray::NewInstance();
    std::size_t next = 0;
    const std::vector<TableMember*> players = table.Players();
    for (TableMember* player : players) {
        // Hands are kept sorted from here on, which the search for the lowest card below relies on
        // when it looks at front().
        HandOf(*player).cards =
            shedding::SortedCopy(CardList(deck.begin() + next, deck.begin() + next + handSize));
        next += handSize;
        list->AddSFSObject(table.MemberObject(*player));
    }
    // The last winner leads when still at the table, otherwise whoever holds the lowest card.
    int leader = 0;
    for (const TableMember* player : players) {
        if (player->person.userName == lastWinnerName_) {
            leader = player->seat;
        }
    }
    if (leader == 0) {
        // One above the highest code, so that the first hand looked at always replaces it.
        long lowest = shedding::kHighestCode + 1;
        for (const TableMember* player : players) {
            if (HandOf(*player).cards.front() < lowest) {
                lowest = HandOf(*player).cards.front();
                leader = player->seat;
            }
        }
    }
    // Kept for Sam, whose first turn waits until the declarations are in.
    leader_ = leader;
    const double seconds = IsSam() ? setup_.timing.declareSeconds : setup_.timing.turnSeconds;
    if (IsSam()) {
        phase_ = Phase::kDeclare;
        table.StartPhase(seconds);
    } else {
        phase_ = Phase::kPlay;
        table.StartTurn(leader, seconds);
    }
    const int count = table.PlayerCount();
    // A message per player, because each one carries that player's own cards.
    table.SendToEachPlayer("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("noPlayer", member.seat);
        start->PutInt("totalPlayer", count);
        start->PutSFSArray("noPlayerList", list);
        start->PutIntArray("cardInHand", IntList(hands_[member.id].cards));
        // Sam has no turn yet; its leader is named later in GAME_PLAYING.
        if (!IsSam()) {
            start->PutInt("curNoPlayer", leader);
        }
        start->PutFloat("timeRemain", static_cast<float>(seconds));
        return start;
    });
}

void SheddingGame::StartPlay(TableRunner& table, int leader) {
    phase_ = Phase::kPlay;
    // A Sam caller leads in place of the leader from Deal. The turn must start before the message
    // is built, which reads the seat back from the table.
    BeginTurn(table, leader != 0 ? leader : leader_);
    ObjectPtr playing = TableRunner::Answer();
    playing->PutInt("curNoPlayer", table.TurnSeat());
    playing->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    table.SendToRoom("GAME_PLAYING", playing);
}

void SheddingGame::BeginTurn(TableRunner& table, int seat) {
    table.StartTurn(seat, setup_.timing.turnSeconds);
}

// Walks the seats in a circle, leaving out those who passed. With four players, from seat 4 the
// first step gives (3 + 1) % 4 + 1 = 1. The last step comes back to the starting seat, which is
// also the answer when nobody else is left in the trick.
int SheddingGame::NextInTrick(TableRunner& table, int from) {
    const int count = table.PlayerCount();
    for (int step = 1; step <= count; ++step) {
        const int seat = (from - 1 + step) % count + 1;
        const TableMember* member = table.MemberAtSeat(seat);
        if (member && member->playing && !HandOf(*member).passed) {
            return seat;
        }
    }
    return from;
}

// Carries out a play that is already decided. The cards must be in the hand: find() would
// otherwise return end(), which erase() must not be given.
void SheddingGame::ApplyPlay(TableRunner& table, TableMember& member, const CardList& cards) {
    Hand& hand = HandOf(member);
    for (long card : cards) {
        hand.cards.erase(std::find(hand.cards.begin(), hand.cards.end(), card));
    }
    const bool beatsCaller = samCaller_ != 0 && member.seat != samCaller_;
    trick_.push_back(cards);
    lastPlayer_ = member.seat;
    const bool out = hand.cards.empty();
    // True at the moment a Sam hand first comes down to one card; oneCard remembers it so that the
    // notice goes out once.
    const bool oneLeft = IsSam() && hand.cards.size() == 1 && !hand.oneCard;
    hand.oneCard = hand.oneCard || oneLeft;
    // Moves the turn first, as the message below names the next player and not the one who has
    // just played.
    BeginTurn(table, NextInTrick(table, member.seat));
    ObjectPtr play = TableRunner::Answer();
    play->PutInt("noPlayer", member.seat);
    play->PutIntArray("cardThrow", IntList(cards));
    play->PutInt("curNoPlayer", table.TurnSeat());
    play->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    table.SendToRoom("PLAYER_DANH_BAI", play);
    if (oneLeft) {
        ObjectPtr last = TableRunner::Answer();
        last->PutInt("noPlayer", member.seat);
        table.SendToRoom("PLAYER_BAO_1", last);
    }
    // An answer to a Sam call ends the hand at once, even with cards left, and makes the member
    // who answered the winner. The play itself has already been announced, so the room sees it
    // before the result.
    if (beatsCaller || out) {
        Finish(table, member);  // a Sam declaration that was answered is lost
    }
}

void SheddingGame::ApplyPass(TableRunner& table, TableMember& member) {
    // Set before the next seat is searched, so that the search leaves this member out.
    HandOf(member).passed = true;
    ++passes_;
    // A pass lasts for the whole trick and a play does not reset the count. With four players the
    // third pass ends the trick.
    if (passes_ >= table.PlayerCount() - 1) {
        trick_.clear();
        passes_ = 0;
        for (auto& hand : hands_) {
            hand.second.passed = false;
        }
        // A pass needs a play on the table, so lastPlayer_ has been set in this trick.
        BeginTurn(table, lastPlayer_);
    } else {
        BeginTurn(table, NextInTrick(table, member.seat));
    }
    ObjectPtr pass = TableRunner::Answer();
    pass->PutInt("noPlayer", member.seat);
    pass->PutInt("curNoPlayer", table.TurnSeat());
    pass->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    table.SendToRoom("PLAYER_BO_LUOT", pass);
}

// What each loser owes the winner; a lost Sam declaration makes its caller pay every other player.
std::vector<TableRunner::Debt> SheddingGame::Debts(TableRunner& table, const TableMember& winner) {
    const double stake = setup_.stake;
    std::vector<TableRunner::Debt> debts;
    const std::vector<TableMember*> players = table.Players();
    // The caller was beaten: at a stake of 100 they pay 2000 to each of the others, 6000 at a
    // table of four.
    if (IsSam() && samCaller_ != 0 && winner.seat != samCaller_) {
        const TableMember* caller = table.MemberAtSeat(samCaller_);
        for (const TableMember* player : players) {
            if (player != caller) {
                debts.push_back({caller->id, player->id, stake * 20});
            }
        }
        return debts;
    }
    for (const TableMember* player : players) {
        if (player == &winner) {
            continue;
        }
        const std::size_t left = HandOf(*player).cards.size();
        double owed = stake;
        // A caller who was beaten has been dealt with above, so here the caller won and the others
        // pay 20 stakes each.
        if (IsSam() && samCaller_ != 0) {
            owed = stake * 20;
        } else if (IsSam()) {
            // A stake per card left, but 15 for a full hand of ten: at a stake of 100, four cards
            // cost 400 and ten cost 1500.
            owed = stake * static_cast<double>(left == 10 ? 15 : left);
        } else if (left == 13) {
            // All 13 cards left means that the loser played nothing, which doubles the stake.
            owed = stake * 2;
        }
        debts.push_back({player->id, winner.id, owed});
    }
    return debts;
}

void SheddingGame::Finish(TableRunner& table, TableMember& winner) {
    // Settled before the hands are touched, because the debts count the cards left in them.
    const std::map<int, double> change = table.Settle(Debts(table, winner));
    auto affected = SFSArray::NewInstance();
    for (const TableMember* player : table.Players()) {
        ObjectPtr result = SFSObject::NewInstance();
        result->PutInt("noPlayer", player->seat);
        // The cards still held are shown to the whole room.
        result->PutIntArray("cardInHand", IntList(HandOf(*player).cards));
        result->PutDouble("userCash", player->person.cash);
        result->PutUtfString("userMessageAffect", player == &winner ? "Thắng" : "Thua");
        const auto found = change.find(player->id);
        result->PutDouble("userCashAffect", found != change.end() ? found->second : 0);
        affected->AddSFSObject(result);
    }
    // Remembered by name rather than seat, so the next Deal finds the winner wherever they sit.
    lastWinnerName_ = winner.person.userName;
    ObjectPtr finish = TableRunner::Answer();
    finish->PutSFSArray("userAffect", affected);
    table.SendToRoom("GAME_FINISH", finish);
    // The phase and the trick are closed before the runner is told, so plays, passes and
    // declarations are refused from here on. hands_ stays filled until the next Deal.
    phase_ = Phase::kOver;
    trick_.clear();
    table.Finish();
}

}  // namespace devserver
