/*
 * Runs a hand of the Chan card game on the server as a state machine: phase_ says which move is
 * awaited, turnSeat_ whose turn it is, and offered_ who may answer a chíu or a win offer. Deal
 * fills the hands, the stock and the pot; after that client commands, an expired clock and
 * computer players all end in the same move methods. A thrown or drawn card goes through Offer,
 * which either stops for an answer or continues to Resume, and after_ keeps across that pause how
 * play goes on. Verdict and DrawGame end a hand through Over, while pot_, shares_ and lastWinner_
 * carry into the next one.
 */
#include "ChanGame.h"

#include <algorithm>
#include <numeric>

#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ChanRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSArray;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

struct PatternInfo {
    int id;
    const char* title;
    const char* clip;  // the voice the verdict names, a stem below "sound/chan/"
};
// Snapshot sends these rows to the clients as the patterns they can declare, and Verdict looks up
// the title and the clip here by id. A pattern added to ValidPatterns needs a row here too, or it
// would be judged without a title or a voice.
const PatternInfo kPatterns[] = {
    {ChanGame::kXuong, "Xuông", "xuong"},
    {ChanGame::kThong, "Thông", "thong"},
    {ChanGame::kCoChiu, "Có chíu", "chiuu"},
    {ChanGame::kChi, "Chì", "chi"},
};

bool Holds(const std::vector<int>& cards, int id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

// Removes every element equal to id and leaves the vector unchanged when there is none. Card ids
// are unique in the deck, so at most one card goes.
void Erase(std::vector<int>& cards, int id) {
    cards.erase(std::remove(cards.begin(), cards.end(), id), cards.end());
}

// The message arrays take std::int32_t vectors, so the card list is copied element by element.
std::vector<std::int32_t> Ints(const std::vector<int>& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

int CountOfNumber(const std::vector<int>& cards, int number) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [number](int id) { return chan::CardNumber(id) == number; }));
}

}  // namespace

std::unique_ptr<TableGame> MakeChan(const TableSetup& setup) {
    return std::make_unique<ChanGame>(setup);
}

ChanGame::ChanGame(const TableSetup& setup) : setup_(setup) {}

// The configured seat count is forced into 2 to 4: a setting of 6 gives 4 seats and a setting of 1
// gives 2.
TableShape ChanGame::Shape() const {
    TableShape shape;
    shape.seats = std::clamp(setup_.seats, 2, 4);
    shape.minPlayers = 2;
    return shape;
}

// The two values agree with gameState in Snapshot, where 0 means that no hand is running and 2
// that one is being played.
int ChanGame::StateNumber(bool result) const {
    return result ? 0 : 2;
}

// Returns null for a member without cards, such as a watcher, and adds no entry to cards_. The
// non-const Of would create an empty one, and the const Of throws when the id is absent. The
// pointer must not be kept past Over or the next Deal, since both clear the map.
const ChanGame::Cards* ChanGame::CardsOf(const TableMember& member) const {
    const auto found = cards_.find(member.id);
    return found != cards_.end() ? &found->second : nullptr;
}

// Works on a copy of the hand and counts cards by number, so it doesn't matter which cards form
// the pairs. Numbers 3, 3, 5, 8, 8 with a 5 give the counts 2, 2, 2 and win; with a 6 both the 5
// and the 6 are left single and the result is false. A turn card of -1 fails the id check first.
bool ChanGame::Wins(const std::vector<int>& hand, int card) {
    if (!chan::IsCardId(card)) {
        return false;
    }
    std::vector<int> all = hand;
    all.push_back(card);
    for (int number = 1; number <= 9; ++number) {
        if (CountOfNumber(all, number) % 2 != 0) {
            return false;
        }
    }
    return true;
}

// ---- what the clients see

ObjectPtr ChanGame::Entry(const TableRunner& table, const TableMember& member, const TableMember* viewer) const {
    (void)table;
    ObjectPtr entry = SFSObject::NewInstance();
    entry->PutUtfString("playerID", std::to_string(member.person.accountId));
    entry->PutUtfString("userName", member.person.userName);
    entry->PutUtfString("displayName", member.person.displayName);
    entry->PutInt("playerIndex", Index(member));
    entry->PutDouble("userCash", member.person.cash);
    // The share is what the member has paid into the pot since it was last won, and reads 0 for
    // somebody who hasn't paid.
    const auto share = shares_.find(member.id);
    entry->PutDouble("playerGopGa", share != shares_.end() ? share->second : 0);
    entry->PutUtfString("userAvatar", member.person.avatar);
    entry->PutBool("isReady", member.ready || member.playing);
    // The cards on the table are shown to everyone, but the hand goes only into the entry a viewer
    // gets about themselves. With a null viewer, as in messages to the whole room, no hand is
    // included at all.
    if (const Cards* cards = CardsOf(member); cards != nullptr && member.playing) {
        entry->PutIntArray("cardLeft", Ints(cards->eaten));
        entry->PutIntArray("cardLeftChiu", Ints(cards->chiu));
        entry->PutIntArray("cardRight", Ints(cards->drawn));
        if (viewer != nullptr && viewer->id == member.id) {
            entry->PutIntArray("cardInHand", Ints(cards->hand));
        }
    }
    return entry;
}

boost::shared_ptr<ISFSArray> ChanGame::List(const TableRunner& table, const TableMember* viewer) const {
    auto list = SFSArray::NewInstance();
    for (const TableMember& member : table.Members()) {
        // Seat 0 marks a member who isn't seated, so watchers stay out of the list.
        if (member.seat != 0) {
            list->AddSFSObject(Entry(table, member, viewer));
        }
    }
    return list;
}

// Turns the phase into the number that tells a client which move it may make, where 5 means
// waiting for somebody else. During an offer the test is against offered_, because turnSeat_ still
// names the seat whose turn led to the card. If seat 2 throws and seat 4 is offered a chíu, seat 4
// gets 6 and the others get 5.
int ChanGame::PlayerState(const TableMember& viewer) const {
    const bool own = viewer.seat == turnSeat_;
    switch (phase_) {
        case Phase::kOver:
            return 0;
        case Phase::kThrow:
            return own ? 3 : 5;
        case Phase::kEatOrDraw:
            return own ? 1 : 5;
        case Phase::kEatOrPass:
            return own ? 2 : 5;
        case Phase::kChiu:
            return viewer.seat == offered_ ? 6 : 5;
        case Phase::kWin:
            return viewer.seat == offered_ ? 7 : 5;
        case Phase::kDeclare:
            return own ? 8 : 5;
    }
    return 5;
}

// Builds a separate message for each person, since playerState differs by viewer; fill adds the
// fields common to all. PlayerState reads phase_, turnSeat_ and offered_ at the time of sending,
// so a caller sets these before it broadcasts if the message is to show the new turn.
void ChanGame::Broadcast(TableRunner& table, const std::string& command, const std::function<void(ObjectPtr&)>& fill) {
    table.SendToEachPerson(command, [&](const TableMember& viewer) {
        ObjectPtr p = TableRunner::Answer();
        fill(p);
        p->PutInt("playerState", PlayerState(viewer));
        p->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        return p;
    });
}

void ChanGame::ReadyState(const TableMember& member, ISFSObject& object) const {
    object.PutInt("playerIndex", Index(member));
}

void ChanGame::ReadyPhaseStarted(TableRunner& table) {
    // The clients seat everybody (the computer players too) from the server's list.
    ObjectPtr seats = TableRunner::Answer();
    seats->PutBool("xepPlayer", true);
    seats->PutSFSArray("listPlayer", List(table, nullptr));
    table.SendToRoom("COMMON_REQUEST", seats);
}

void ChanGame::Snapshot(const TableRunner& table, const TableMember& viewer, ISFSObject& state) const {
    // Both tests are needed, because after Over the phase says that the hand has ended whatever
    // the table reports. The turn fields below are left out when nothing is running.
    const bool running = table.Playing() && phase_ != Phase::kOver;
    state.PutInt("gameState", !running ? 0 : phase_ == Phase::kDeclare ? 3 : 2);
    state.PutBool("CoGa", true);
    state.PutBool("HuongDan", true);
    state.PutBool("U417", false);
    state.PutDouble("gopGa", pot_);
    std::vector<std::int32_t> ids, counts, orders;
    std::vector<std::string> titles;
    for (const PatternInfo& p : kPatterns) {
        ids.push_back(p.id);
        titles.emplace_back(p.title);
        // A maximum of one per pattern matches Verdict, which rejects a declared count other than
        // 1.
        counts.push_back(1);
        orders.push_back(p.id);
    }
    state.PutIntArray("listCuocId", ids);
    state.PutUtfStringArray("listCuocTitle", titles);
    state.PutIntArray("listCuocMaxCount", counts);
    state.PutIntArray("listCuocOrder", orders);
    state.PutSFSArray("listPlayer", List(table, &viewer));
    if (running) {
        state.PutInt("currentPlayer", turnSeat_ - 1);
        state.PutInt("turnCard", turnCard_);
        state.PutInt("playerState", PlayerState(viewer));
        state.PutInt("cardsRemain", static_cast<std::int32_t>(stock_.size()));
    }
}

// ---- the hand

void ChanGame::Deal(TableRunner& table) {
    // Card ids run from 0 to kCardCount - 1. Each player takes the last 19 of the shuffled deck
    // and the rest becomes the stock, so with a hundred cards four players leave 24 and two
    // players leave 62.
    std::vector<int> deck(chan::kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), table.Random());
    cards_.clear();
    int dealer = 0;
    for (TableMember* player : table.Players()) {
        Cards& cards = Of(*player);
        cards.hand.assign(deck.end() - kHandCards, deck.end());
        deck.resize(deck.size() - kHandCards);
        // The first player becomes dealer by default and the previous winner replaces them when
        // reached. With seats 1, 2 and 3 and the winner in seat 3, dealer goes from 1 to 3; if the
        // winner is gone or the name is empty, it normally stays at the first seat.
        if (player->person.userName == lastWinner_ || dealer == 0) {
            dealer = player->seat;
        }
        // Every player of the hand puts the stake into the pot.
        shares_[player->id] += setup_.stake;
        // Added rather than assigned, because a drawn hand or a wrong declaration leaves the pot
        // standing. With a stake of 100 and four players, a pot of 400 left from the last hand
        // becomes 800, and each share 200.
        pot_ += setup_.stake;
    }
    stock_ = deck;
    turnCard_ = -1;
    dealEnd_ = table.Now() + kDealSeconds;
    ObjectPtr pot = TableRunner::Answer();
    pot->PutUtfString("message", "Góp gà");
    auto contributions = SFSArray::NewInstance();
    for (const TableMember* player : table.Players()) {
        ObjectPtr entry = Entry(table, *player, nullptr);
        entry->PutDouble("cashAffect", setup_.stake);
        contributions->AddSFSObject(entry);
    }
    pot->PutSFSArray("listPlayer", contributions);
    table.SendToRoom("GOP_GA", pot);
    // The phase and the seat have to be set before GAME_START is built, since PlayerState uses
    // them to give the dealer 3 and everybody else 5.
    phase_ = Phase::kThrow;
    turnSeat_ = dealer;
    // The first turn is longer by the time the clients spend on showing the deal, so the dealer
    // still has the full turn afterwards. Later turns go through BeginTurn or Offer without this
    // addition.
    table.StartTurn(dealer, setup_.timing.turnSeconds + kDealSeconds);
    table.SendToEachPerson("GAME_START", [&](const TableMember& viewer) {
        ObjectPtr start = TableRunner::Answer();
        start->PutSFSArray("listPlayer", List(table, &viewer));
        start->PutDouble("gameCash", setup_.stake);
        start->PutBool("CoGa", true);
        start->PutBool("HuongDan", true);
        start->PutDouble("gopGa", pot_);
        start->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        start->PutInt("playerState", PlayerState(viewer));
        start->PutInt("totalPlayer", table.PlayerCount());
        start->PutInt("currentPlayer", dealer - 1);
        start->PutInt("lastWinner", dealer - 1);
        start->PutInt("turnCard", -1);
        start->PutInt("cardsRemain", static_cast<std::int32_t>(stock_.size()));
        // Watchers have no cards and get the message without cardInHand.
        if (const Cards* cards = CardsOf(viewer)) {
            start->PutIntArray("cardInHand", Ints(cards->hand));
        }
        return start;
    });
}

// Maps a client command to its move method and returns false for a name that isn't known here.
// Most handlers check the phase and the seat themselves; Win and Verdict don't, so their checks
// stand in this method. Any new caller of those two must make the same checks.
bool ChanGame::Command(TableRunner& table, TableMember& member, const std::string& command, const ObjectPtr& params) {
    const auto number = [&params](const char* key) {
        const auto v = params->GetInt(key);
        // A missing number reads as -1, which can't be a card because ids start at 0. Throw and
        // Eat then refuse it, as no hand holds it.
        return v ? *v : -1;
    };
    if (command == "PLAYER_LEAVE") {
        Leave(table, member, params);
    } else if (command == "PLAYER_THROW_CARD") {
        Throw(table, member, number("turnCard"));
    } else if (command == "OPEN_CARD") {
        Draw(table, member);
    } else if (command == "NEXT_PLAYER") {
        Pass(table, member);
    } else if (command == "PLAYER_EAT_CARD") {
        Eat(table, member, number("matchCard"));
    } else if (command == "PLAYER_CHIU") {
        TakeChiu(table, member);
    } else if (command == "PLAYER_HUY_CHIU" || command == "PLAYER_BO_U") {
        Refuse(table, member, command);
    } else if (command == "PLAYER_U") {
        if (phase_ == Phase::kWin && member.seat == offered_) {
            Win(table, member);
        }
    } else if (command == "GAME_RESULT") {
        if (phase_ == Phase::kDeclare && member.seat == turnSeat_) {
            Verdict(table, member, params);
        }
    } else if (command == "XEM_NOC") {
        ObjectPtr stock = TableRunner::Answer();
        stock->PutIntArray("listNoc", Ints(stock_));
        table.Send(member.person.userId, "XEM_NOC", stock);
    } else {
        return false;
    }
    return true;
}

// The request is answered in either case, but during a running hand a player isn't removed,
// because the turn order and the settlement still count on that seat. Watchers, and players once
// the phase is kOver, are dismissed right after the answer. A missing isLeave counts as false.
void ChanGame::Leave(TableRunner& table, TableMember& member, const ObjectPtr& params) {
    const auto leave = params->GetBool("isLeave");
    const bool leaving = leave && *leave;
    ObjectPtr answer = TableRunner::Answer();
    answer->PutBool("isLeave", leaving);
    table.Send(member.person.userId, "PLAYER_LEAVE", answer);
    // Outside the hand the person goes at once; during it the client asks again when it is over.
    if (leaving && !(table.Playing() && member.playing && phase_ != Phase::kOver)) {
        table.Dismiss(member.person.userId);
    }
}

// Goes round the players of the hand, not the seat numbers, so empty seats are skipped: with
// players in seats 1, 2 and 4, seat 2 is followed by 4 and seat 4 by 1. A seat that isn't among
// them leads to the first player, and an empty table to 0.
int ChanGame::NextSeat(const TableRunner& table, int seat) const {
    const std::vector<const TableMember*> players = table.Players();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]->seat == seat) {
            return players[(i + 1) % players.size()]->seat;
        }
    }
    return players.empty() ? 0 : players.front()->seat;
}

// Sets the phase, the seat and the table's clock together, so that the clock runs for the seat
// whose move is awaited. Offer starts the clock on its own instead, because an offer leaves
// turnSeat_ as it is.
void ChanGame::BeginTurn(TableRunner& table, Phase phase, int seat) {
    phase_ = phase;
    turnSeat_ = seat;
    table.StartTurn(seat, setup_.timing.turnSeconds);
}

void ChanGame::Throw(TableRunner& table, TableMember& member, int card) {
    Cards& cards = Of(member);
    if (phase_ != Phase::kThrow || member.seat != turnSeat_ || !Holds(cards.hand, card)) {
        return table.Refuse(member.person.userId, "PLAYER_THROW_CARD", "Không đánh được lá này");
    }
    Erase(cards.hand, card);
    // The thrown card lies in front of the thrower until somebody takes it, and Eat, TakeChiu and
    // Win find it again through turnFrom_. Both turn fields must be set before Offer, which reads
    // them.
    cards.drawn.push_back(card);
    turnCard_ = card;
    turnFrom_ = member.seat;
    Broadcast(table, "PLAYER_THROW_CARD", [&](ObjectPtr& p) {
        p->PutInt("currentPlayer", Index(member));
        p->PutInt("turnCard", card);
        p->PutIntArray("cardRight", Ints(cards.drawn));
    });
    Offer(table, After::kNextPlayer);
}

// Turns up the top stock card for the player whose turn it is, who declined the card on the table
// by drawing. With the stock empty the hand ends as a draw instead.
void ChanGame::Draw(TableRunner& table, TableMember& member) {
    if (phase_ != Phase::kEatOrDraw || member.seat != turnSeat_) {
        return table.Refuse(member.person.userId, "OPEN_CARD", "Chưa đến lượt bốc");
    }
    if (stock_.empty()) {
        return DrawGame(table);
    }
    Cards& cards = Of(member);
    const int card = stock_.back();
    stock_.pop_back();
    cards.drawn.push_back(card);
    turnCard_ = card;
    turnFrom_ = member.seat;
    // Set before the broadcast so that the drawer is told state 2. The clock isn't started here,
    // since each way through Offer starts it for the seat that has to act.
    phase_ = Phase::kEatOrPass;
    Broadcast(table, "OPEN_CARD", [&](ObjectPtr& p) {
        p->PutInt("currentPlayer", Index(member));
        p->PutInt("turnCard", card);
        p->PutIntArray("cardRight", Ints(cards.drawn));
        p->PutInt("cardsRemain", static_cast<std::int32_t>(stock_.size()));
    });
    Offer(table, After::kDrawerDecides);
}

// The drawer leaves the drawn card, and the next seat may eat it or draw. Offer isn't called
// again, as the chíu and the win were already offered when the card came up. After the last stock
// card a pass ends the hand as a draw.
void ChanGame::Pass(TableRunner& table, TableMember& member) {
    if (phase_ != Phase::kEatOrPass || member.seat != turnSeat_) {
        return table.Refuse(member.person.userId, "NEXT_PLAYER", "Chưa đến lượt");
    }
    if (stock_.empty()) {
        return DrawGame(table);
    }
    after_ = After::kNextPlayer;
    Resume(table);
}

// Takes the turn card with a hand card of the same number, and the player must throw next. In
// kEatOrDraw the card came from an earlier seat, in kEatOrPass from the player's own draw. A hand
// of 19 falls to 18 here and to 17 with the throw.
void ChanGame::Eat(TableRunner& table, TableMember& member, int match) {
    Cards& cards = Of(member);
    const bool turn = (phase_ == Phase::kEatOrDraw || phase_ == Phase::kEatOrPass) && member.seat == turnSeat_;
    if (!turn || !chan::IsCardId(turnCard_) || !Holds(cards.hand, match) ||
        chan::CardNumber(match) != chan::CardNumber(turnCard_)) {
        return table.Refuse(member.person.userId, "PLAYER_EAT_CARD", "Không ăn được lá này");
    }
    // Kept in a local because turnCard_ is reset below, while the message still has to name the
    // card. Resetting it prevents the same card from being taken twice.
    const int eaten = turnCard_;
    Erase(cards.hand, match);
    cards.eaten.push_back(match);
    cards.eaten.push_back(eaten);
    if (TableMember* from = table.MemberAtSeat(turnFrom_)) {
        Erase(Of(*from).drawn, eaten);
    }
    turnCard_ = -1;
    BeginTurn(table, Phase::kThrow, member.seat);
    SendTaken(table, "PLAYER_EAT_CARD", member, eaten);
}

// Called after BeginTurn, so the taker's playerState is already the one for throwing. turnFrom_
// still names the seat the card came from, because it changes only with the next throw or draw.
void ChanGame::SendTaken(TableRunner& table, const std::string& command, const TableMember& member, int taken) {
    const Cards& cards = Of(member);
    const int from = turnFrom_ - 1;
    table.SendToEachPerson(command, [&](const TableMember& viewer) {
        ObjectPtr p = TableRunner::Answer();
        p->PutInt("currentPlayer", Index(member));
        p->PutInt("prePlayer", from);
        p->PutInt("turnCard", taken);
        p->PutIntArray("cardLeft", Ints(cards.eaten));
        p->PutIntArray("cardLeftChiu", Ints(cards.chiu));
        p->PutIntArray("cardRight", Ints(cards.drawn));
        if (viewer.id == member.id) {
            p->PutIntArray("cardInHand", Ints(cards.hand));
        }
        p->PutInt("playerState", PlayerState(viewer));
        p->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        return p;
    });
}

// Looks for a chíu first and for a win second, and stops at the first player who qualifies, in the
// order of table.Players(). An offer starts the clock for the offered seat and waits for TakeChiu,
// Win or Refuse; without one, play continues at once.
void ChanGame::Offer(TableRunner& table, After after) {
    after_ = after;
    const int kind = chan::CardKind(turnCard_);
    // Chíu: another player holding three of the card's kind.
    for (TableMember* player : table.Players()) {
        const std::vector<int>& hand = Of(*player).hand;
        const auto same = std::count_if(hand.begin(), hand.end(), [kind](int id) { return chan::CardKind(id) == kind; });
        if (player->seat != turnFrom_ && same >= 3) {
            phase_ = Phase::kChiu;
            offered_ = player->seat;
            table.StartTurn(player->seat, setup_.timing.turnSeconds);
            return Broadcast(table, "PLAYER_CHO_CHIU", [&](ObjectPtr& p) {
                p->PutInt("currentPlayer", Index(*player));
                p->PutInt("turnCard", turnCard_);
            });
        }
    }
    // The win: a player whose hand the card pairs completely (the drawer too, not the thrower).
    for (TableMember* player : table.Players()) {
        // After a throw the thrower can't win on their own card, but after a draw everyone is
        // considered, the drawer included.
        const bool mayWin = after == After::kDrawerDecides || player->seat != turnFrom_;
        if (mayWin && Wins(Of(*player).hand, turnCard_)) {
            phase_ = Phase::kWin;
            offered_ = player->seat;
            table.StartTurn(player->seat, setup_.timing.turnSeconds);
            return Broadcast(table, "PLAYER_CHO_U", [&](ObjectPtr& p) {
                p->PutIntArray("listPlayer", std::vector<std::int32_t>{Index(*player)});
                p->PutInt("currentPlayer", Index(*player));
                p->PutInt("turnCard", turnCard_);
            });
        }
    }
    Resume(table);
}

// Continues after a card that nobody took by an offer. With kDrawerDecides the turn returns to the
// seat that drew, with a fresh clock; otherwise the seat after turnFrom_ may eat or draw. It
// counts from turnFrom_ because the refusing player may sit anywhere.
void ChanGame::Resume(TableRunner& table) {
    if (after_ == After::kDrawerDecides) {
        BeginTurn(table, Phase::kEatOrPass, turnFrom_);
        ObjectPtr resumed = TableRunner::Answer();
        resumed->PutUtfString("lastCMD", "OPEN_CARD");
        resumed->PutInt("currentPlayer", turnFrom_ - 1);
        table.SendToRoom("GAME_CONTINUE", resumed);
        return;
    }
    BeginTurn(table, Phase::kEatOrDraw, NextSeat(table, turnFrom_));
    Broadcast(table, "NEXT_PLAYER", [&](ObjectPtr& p) { p->PutInt("currentPlayer", turnSeat_ - 1); });
}

// The three or more cards of the turn card's kind leave the hand and join it among the eaten ones,
// while chiu records just the taken card as the mark of this chíu. The taker then throws, so play
// goes on from their seat and any seats in between are skipped.
void ChanGame::TakeChiu(TableRunner& table, TableMember& member) {
    if (phase_ != Phase::kChiu || member.seat != offered_) {
        return table.Refuse(member.person.userId, "PLAYER_CHIU", "Không chíu được lá này");
    }
    Cards& cards = Of(member);
    const int kind = chan::CardKind(turnCard_);
    const int taken = turnCard_;
    // The loop runs over a copy because Erase shortens the hand during the iteration and would
    // invalidate its iterators.
    for (int id : std::vector<int>(cards.hand)) {
        if (chan::CardKind(id) == kind) {
            Erase(cards.hand, id);
            cards.eaten.push_back(id);
        }
    }
    cards.eaten.push_back(taken);
    cards.chiu.push_back(taken);
    if (TableMember* from = table.MemberAtSeat(turnFrom_)) {
        Erase(Of(*from).drawn, taken);
    }
    turnCard_ = -1;
    BeginTurn(table, Phase::kThrow, member.seat);
    SendTaken(table, "PLAYER_CHIU", member, taken);
}

// An answer that comes too late, from the wrong seat or for the other kind of offer is ignored
// without a message. The room hears separately of a refused chíu; after a refused win, only the
// message from Resume follows.
void ChanGame::Refuse(TableRunner& table, TableMember& member, const std::string& command) {
    const bool chiu = command == "PLAYER_HUY_CHIU";
    if ((chiu && phase_ != Phase::kChiu) || (!chiu && phase_ != Phase::kWin) || member.seat != offered_) {
        return;
    }
    if (chiu) {
        ObjectPtr refused = TableRunner::Answer();
        refused->PutInt("currentPlayer", Index(member));
        table.SendToRoom("PLAYER_HUY_CHIU", refused);
    }
    Resume(table);
}

// ---- the win and the verdict

void ChanGame::Win(TableRunner& table, TableMember& member) {
    Cards& cards = Of(member);
    if (TableMember* from = table.MemberAtSeat(turnFrom_)) {
        Erase(Of(*from).drawn, turnCard_);
    }
    cards.hand.push_back(turnCard_);
    // The hand laid down in pairs: of one kind ("chắn"), then of one number ("cạ"); the eaten cards last.
    std::vector<int> rest = cards.hand;
    std::sort(rest.begin(), rest.end());
    std::vector<int> pairs, nearPairs;
    // Only neighbours are compared, which is why the ids are sorted first. After a pair is cut
    // out, i stays, since the next cards have moved up to it: kinds A A A B B lose A A, then i
    // steps past the lone A and B B goes, which leaves one A. Writing i + 1 < size also copes with
    // an empty list.
    for (size_t i = 0; i + 1 < rest.size();) {
        if (chan::CardKind(rest[i]) == chan::CardKind(rest[i + 1])) {
            pairs.insert(pairs.end(), {rest[i], rest[i + 1]});
            rest.erase(rest.begin() + static_cast<long>(i), rest.begin() + static_cast<long>(i) + 2);
        } else {
            ++i;
        }
    }
    // What remains is ordered by number, so that cards which pair by number alone stand next to
    // each other: 3, 8, 3, 8 becomes 3, 3, 8, 8.
    std::sort(rest.begin(), rest.end(), [](int a, int b) { return chan::CardNumber(a) < chan::CardNumber(b); });
    nearPairs = rest;
    phase_ = Phase::kDeclare;
    // The winner may not be the seat whose turn it was, and both PlayerState and the GAME_RESULT
    // check go by turnSeat_ in this phase.
    turnSeat_ = member.seat;
    table.StartTurn(member.seat, setup_.timing.declareSeconds);
    Broadcast(table, "PLAYER_FULL_WIN", [&](ObjectPtr& p) {
        p->PutInt("currentPlayer", Index(member));
        p->PutIntArray("listChan", Ints(pairs));
        p->PutIntArray("listCa", Ints(nearPairs));
        p->PutIntArray("listU", Ints(cards.eaten));
        p->PutIntArray("listNoc", Ints(stock_));
        p->PutUtfString("message", member.person.displayName + " ù");
    });
}

// Lists what the winner may truthfully declare. kXuong applies to every win, kThong needs the
// previous hand won by the same user name, kCoChiu is decided from the eaten and chíu cards, and
// kChi needs an empty stock.
std::vector<int> ChanGame::ValidPatterns(const TableMember& member) const {
    std::vector<int> valid = {kXuong};
    const Cards* cards = CardsOf(member);
    if (member.person.userName == lastWinner_) {
        valid.push_back(kThong);
    }
    if (cards != nullptr && chan::CoChiu(cards->eaten, cards->chiu)) {
        valid.push_back(kCoChiu);
    }
    if (stock_.empty()) {
        valid.push_back(kChi);
    }
    return valid;
}

void ChanGame::Verdict(TableRunner& table, TableMember& member, const ObjectPtr& params) {
    const std::vector<int> valid = ValidPatterns(member);
    // Without a list of ids, as when the table declares for a player, all valid patterns count as
    // declared and the result is correct. A list that is present but empty is wrong. Naming fewer
    // patterns than are valid is still correct, but pays just for those named.
    std::vector<int> declared = valid;
    const auto ids = params ? params->GetIntArray("listCuocId") : nullptr;
    const auto counts = params ? params->GetIntArray("listCuocCount") : nullptr;
    bool correct = true;
    if (ids) {
        declared.assign(ids->begin(), ids->end());
        for (size_t i = 0; i < declared.size(); ++i) {
            const int count = counts && i < counts->size() ? (*counts)[i] : 1;
            correct = correct && Holds(valid, declared[i]) && count == 1;
        }
        correct = correct && !declared.empty();
    }
    std::string titles;
    std::vector<std::string> clips;
    for (int id : declared) {
        for (const PatternInfo& p : kPatterns) {
            if (p.id == id) {
                titles += std::string(titles.empty() ? "" : ", ") + p.title;
                clips.emplace_back(p.clip);
            }
        }
    }
    // A correct declaration: each other player pays the stake per pattern, and the pot's shares; a
    // wrong one: the winner pays each other player the stake, and the pot stays.
    std::vector<TableRunner::Debt> debts;
    // Two declared patterns at a stake of 100 make 200; a player whose share of the pot is 100
    // then owes the winner 300.
    const double perPlayer = setup_.stake * static_cast<double>(std::max<size_t>(1, declared.size()));
    // The amount is copied because the result message reports it after a correct declaration has
    // set pot_ to 0.
    const double pot = pot_;
    for (const TableMember* player : table.Players()) {
        if (player->id == member.id) {
            continue;
        }
        if (correct) {
            debts.push_back({player->id, member.id, perPlayer + shares_[player->id]});
        } else {
            debts.push_back({member.id, player->id, setup_.stake});
        }
    }
    const std::map<int, double> change = table.Settle(debts);
    if (correct) {
        pot_ = 0;
        shares_.clear();
    }
    // Changed only after ValidPatterns has read the old name for kThong. An empty name means that
    // nobody has this claim in the next hand, and the deal falls back to the first player.
    lastWinner_ = correct ? member.person.userName : std::string();
    ObjectPtr result = TableRunner::Answer();
    result->PutInt("gameFinishType", 1);
    result->PutBool("anGa", correct && pot > 0);
    result->PutDouble("tienGa", pot);
    result->PutUtfString("message", member.person.displayName + " xướng " + titles + (correct ? ": đúng" : ": sai"));
    auto list = SFSArray::NewInstance();
    for (const TableMember* player : table.Players()) {
        ObjectPtr entry = Entry(table, *player, nullptr);
        const auto found = change.find(player->id);
        entry->PutDouble("cashAffect", found != change.end() ? found->second : 0);
        list->AddSFSObject(entry);
    }
    result->PutSFSArray("listPlayer", list);
    result->PutUtfStringArray("parsAudioList", clips);
    table.SendToRoom("GAME_RESULT", result);
    Over(table, clips);
}

// Ends the hand without a winner when the stock has run out. The pot and the shares are left alone
// and add to those of the next hand.
void ChanGame::DrawGame(TableRunner& table) {
    ObjectPtr result = TableRunner::Answer();
    result->PutInt("gameFinishType", 4);
    result->PutUtfString("message", "Hoà cả làng");
    result->PutSFSArray("listPlayer", List(table, nullptr));
    table.SendToRoom("GAME_RESULT", result);
    lastWinner_.clear();
    Over(table, {});
}

void ChanGame::Over(TableRunner& table, const std::vector<std::string>& /*clips*/) {
    // Setting the phase first lets PLAYER_LEAVE dismiss players from here on. The cards are
    // cleared only after the final list is built, since Entry reads them.
    phase_ = Phase::kOver;
    turnCard_ = -1;
    ObjectPtr finish = TableRunner::Answer();
    auto list = SFSArray::NewInstance();
    for (const TableMember* player : table.Players()) {
        ObjectPtr entry = Entry(table, *player, nullptr);
        entry->PutBool("isReady", false);
        list->AddSFSObject(entry);
    }
    finish->PutSFSArray("listPlayer", list);
    table.SendToRoom("GAME_FINISH", finish);
    cards_.clear();
    table.Finish();
}

// ---- computer players and the clock

void ChanGame::Clock(TableRunner& table) {
    // The seat comes from the table and not from turnSeat_, because during an offer the clock runs
    // for the offered player.
    TableMember* member = table.MemberAtSeat(table.TurnSeat());
    if (member == nullptr) {
        return;
    }
    // A person who let an offer run out refuses it; every other move is played as a computer would.
    if (member->IsPerson() && phase_ == Phase::kChiu) {
        return Refuse(table, *member, "PLAYER_HUY_CHIU");
    }
    if (member->IsPerson() && phase_ == Phase::kWin) {
        return Refuse(table, *member, "PLAYER_BO_U");
    }
    Act(table, *member);
}

void ChanGame::ComputerTurn(TableRunner& table, TableMember& member) {
    // The clients are still dealing: the first move waits for their first turn.
    if (table.Now() < dealEnd_) {
        return;
    }
    Act(table, member);
}

// Plays the move the current phase asks for through the same methods as a client command, so their
// checks apply here too. It serves computer players and also people whose time ran out.
void ChanGame::Act(TableRunner& table, TableMember& member) {
    Cards& cards = Of(member);
    switch (phase_) {
        case Phase::kThrow: {
            // A single card (its number held once), the last such; else the last card.
            int card = cards.hand.empty() ? -1 : cards.hand.back();
            for (auto it = cards.hand.rbegin(); it != cards.hand.rend(); ++it) {
                if (CountOfNumber(cards.hand, chan::CardNumber(*it)) == 1) {
                    card = *it;
                    break;
                }
            }
            return Throw(table, member, card);
        }
        case Phase::kEatOrDraw:
        case Phase::kEatOrPass: {
            const int hinted = chan::GoiY(cards.hand, turnCard_);
            // The hint is an index into the hand, negative when there is none. The number is
            // compared again because Eat refuses a card of another number, and the turn would then
            // pass without a move.
            if (hinted >= 0 &&
                chan::CardNumber(cards.hand[static_cast<size_t>(hinted)]) == chan::CardNumber(turnCard_)) {
                return Eat(table, member, cards.hand[static_cast<size_t>(hinted)]);
            }
            return phase_ == Phase::kEatOrDraw ? Draw(table, member) : Pass(table, member);
        }
        case Phase::kChiu:
            return TakeChiu(table, member);
        case Phase::kWin:
            return Win(table, member);
        case Phase::kDeclare:
            // The null parameters make Verdict declare every valid pattern.
            return Verdict(table, member, ObjectPtr());
        case Phase::kOver:
            return;
    }
}

}  // namespace devserver
