/*
 * Plays hands of Ta La at a server table: it deals, leads each seat through a draw phase and a
 * discard phase, and settles the stakes. People's messages arrive through Command, time-outs
 * through Clock and computer players through ComputerTurn; all of them end in the same move
 * methods, which test turn and rules first and then either refuse or change the seats and tell the
 * table. phase_, playerState_, picksMade_, stock_ and seats_ carry the hand from call to call, and
 * Deal sets them afresh. Finish turns eats, a full win or the ranking into debts, has the table
 * settle them and closes the hand.
 */
#include "devserver/TaLaGame.h"

// Index: shape and snapshot, what people send, the clock and computer players, then the game: deal,
// turns, moves, the full win and the result with its scoring.

#include <algorithm>
#include <tuple>

#include "games/tala/rules/DiscardRows.h"
#include "games/tala/rules/TaLaActions.h"
#include "games/tala/rules/TaLaMelds.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using ConstantTaLa::CardSend;
using ConstantTaLa::Meld;
using ConstantTaLa::Melds;
using ConstantTaLa::SeatCards;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr int kDiscardsPerPlayer = 4;
// The starter gets one card more, because that seat discards without having picked.
constexpr std::size_t kHandSize = 9;

// The rule core works with long, the messages with 32-bit integers.
std::vector<std::int32_t> IntList(const std::vector<long>& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

// A missing message or key reads as an empty list, so callers need no null check.
std::vector<long> Cards(const ObjectPtr& params, const char* key) {
    const auto list = params ? params->GetIntArray(key) : nullptr;
    return list ? std::vector<long>(list->begin(), list->end()) : std::vector<long>();
}

// A missing number reads as 0 and then goes through the same checks as any other card sent.
int IntOf(const ObjectPtr& params, const char* key) {
    const auto value = params ? params->GetInt(key) : nullptr;
    return value ? *value : 0;
}

bool Holds(const std::vector<long>& cards, long card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Removes one copy and does nothing when the card is absent. LayDown and FullWin rely on that when
// they strike each melded card from the eaten list, where most may not be.
void Remove(std::vector<long>& cards, long card) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (found != cards.end()) {
        cards.erase(found);
    }
}

// One object per meld, under the key that ReadMelds expects from clients.
boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray> MeldArray(const Melds& melds) {
    auto list = SFSArray::NewInstance();
    for (const Meld& meld : melds) {
        ObjectPtr object = SFSObject::NewInstance();
        object->PutIntArray("cardFlipPhom", IntList(meld));
        list->AddSFSObject(object);
    }
    return list;
}

// The meld index counts within the target seat's laid melds in the order TableMelds leaves them.
boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray> SendArray(const std::vector<CardSend>& sends) {
    auto list = SFSArray::NewInstance();
    for (const CardSend& send : sends) {
        ObjectPtr object = SFSObject::NewInstance();
        object->PutInt("cardToSend", static_cast<std::int32_t>(send.card));
        object->PutInt("sendToNoPlayer", send.seat);
        object->PutInt("indexOfPhom", send.meldIndex);
        list->AddSFSObject(object);
    }
    return list;
}

// Nothing is judged here: an absent list gives no melds and an entry without cards an empty one.
// LayDown does the checking.
Melds ReadMelds(const ObjectPtr& params) {
    Melds melds;
    const auto list = params ? params->GetSFSArray("cardFlip") : nullptr;
    for (std::size_t i = 0; list && i < list->Size(); ++i) {
        melds.push_back(Cards(list->GetSFSObject(i), "cardFlipPhom"));
    }
    return melds;
}

// The points of the cards left: the sum of their ranks (the ace 1, the king 13).
int Points(const std::vector<long>& hand) {
    int points = 0;
    for (long card : hand) {
        points += ConstantTaLa::Rank(card);
    }
    return points;
}

}  // namespace

std::unique_ptr<TableGame> MakeTaLa(const TableSetup& setup) {
    return std::make_unique<TaLaGame>(setup);
}

TaLaGame::TaLaGame(const TableSetup& setup) : setup_(setup) {}

// --- Shape and snapshot

TableShape TaLaGame::Shape() const {
    TableShape shape;
    // Four is the limit the rest is built on: four players are dealt 37 cards and have 15 picks,
    // together the 52 of a standard deck, and Finish has names for four places.
    shape.seats = std::clamp(setup_.seats, 2, 4);
    shape.minPlayers = 2;
    return shape;
}

int TaLaGame::StateNumber(bool result) const {
    return result ? kFinished : kPlaying;
}

// Holds the open cards only. The hand is left out on purpose; Snapshot adds it for its owner
// alone.
void TaLaGame::MemberState(const TableMember& member, ISFSObject& object) const {
    const auto seat = seats_.find(member.id);
    if (!member.playing || seat == seats_.end()) {
        return;
    }
    object.PutIntArray("cardThrow", IntList(seat->second.cards.discards));
    object.PutIntArray("cardEat", IntList(seat->second.cards.eaten));
    object.PutSFSArray("cardFlip", MeldArray(seat->second.cards.laid));
}

void TaLaGame::Snapshot(const TableRunner& table, const TableMember& viewer, ISFSObject& state) const {
    state.PutInt("playerState", playerState_);
    state.PutInt("cardsRemain", PicksLeft(table));
    const auto seat = seats_.find(viewer.id);
    // Only the viewer's own hand goes in; a watcher gets the turn state and the count of picks
    // without cards.
    if (viewer.playing && seat != seats_.end()) {
        state.PutIntArray("cardInHand", IntList(seat->second.cards.hand));
    }
}

// Returns a copy, which is empty for a member without a seat in this deal.
SeatCards TaLaGame::CardsOf(const TableMember& member) const {
    const auto seat = seats_.find(member.id);
    return seat != seats_.end() ? seat->second.cards : SeatCards();
}

// Sorts the stored melds themselves, not just the copy. The rule core answers with indexes into
// these lists, and SendCards and FullWin use them on the stored ones, so both must have the same
// order.
ConstantTaLa::TableMelds TaLaGame::TableMelds(TableRunner& table) {
    ConstantTaLa::TableMelds melds;
    for (const TableMember* player : table.Players()) {
        Melds& laid = SeatOf(*player).cards.laid;
        TaLaRules::SortLaidMelds(laid);
        melds.push_back(laid);
    }
    return melds;
}

int TaLaGame::PicksLeft(const TableRunner& table) const {
    // Each player discards four times and only the starter's first discard needs no pick: four
    // players have 4 * 4 - 1 = 15 picks, two have 7. Draws and eats both count as picks.
    return std::max(0, kDiscardsPerPlayer * table.PlayerCount() - 1 - picksMade_);
}

int TaLaGame::Before(const TableRunner& table, int seat) const {
    return TaLaRules::PreviousSeat(seat, table.PlayerCount());
}

// Seats run from 1 to the player count without gaps: of four, seat 2 is followed by 3 and seat 4
// by 4 % 4 + 1 = 1.
int TaLaGame::After(const TableRunner& table, int seat) const {
    return seat % table.PlayerCount() + 1;
}

// The gate of every move. The phase test also turns away messages that arrive after the hand has
// ended.
bool TaLaGame::IsTurnOf(const TableRunner& table, const TableMember& member, int playerState) const {
    return phase_ == Phase::kPlay && member.playing && member.seat == table.TurnSeat() &&
           playerState_ == playerState;
}

// --- What people send

bool TaLaGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                       const ObjectPtr& params) {
    // False means an unknown command. A move that is refused still returns true, since its method
    // has already answered the player.
    if (command == "PLAYER_ADD_CARD") {
        Draw(table, member);
    } else if (command == "PLAYER_EAT_CARD") {
        EatCard(table, member, IntOf(params, "cardInAction"));
    } else if (command == "PLAYER_THROW_CARD") {
        Discard(table, member, IntOf(params, "cardInAction"));
    } else if (command == "PLAYER_FLIP_CARD") {
        LayDown(table, member, ReadMelds(params));
    } else if (command == "PLAYER_SEND_CARD") {
        // Only the card numbers are taken from the message; seat and meld for each card come from
        // the rule core's check in SendCards.
        std::vector<long> cards;
        const auto list = params->GetSFSArray("cardSend");
        for (std::size_t i = 0; list && i < list->Size(); ++i) {
            cards.push_back(IntOf(list->GetSFSObject(i), "cardToSend"));
        }
        SendCards(table, member, cards);
    } else if (command == "PLAYER_FULL_WIN") {
        FullWin(table, member);
    } else {
        return false;
    }
    return true;
}

// --- The clock and computer players

void TaLaGame::Clock(TableRunner& table) {
    // The seat in turn may have nobody in it, and then there is no one to act for.
    TableMember* member = table.MemberAtSeat(table.TurnSeat());
    if (phase_ != Phase::kPlay || !member) {
        return;
    }
    // As the person's own client would at its time-out: draw, or lay down and discard.
    if (playerState_ == kDrawPhase) {
        Draw(table, *member);
    } else {
        PlayDiscardPhase(table, *member);
    }
}

void TaLaGame::ComputerTurn(TableRunner& table, TableMember& member) {
    // The call may come when the hand is over or the turn has moved on; it then does nothing.
    if (phase_ != Phase::kPlay || member.seat != table.TurnSeat()) {
        return;
    }
    if (playerState_ == kDiscardPhase) {
        PlayDiscardPhase(table, member);
        return;
    }
    // One call makes one step: a pick leaves the player in the discard phase, which a later call
    // plays.
    const TableMember* before = table.MemberAtSeat(Before(table, member.seat));
    // One side of the conditional is a temporary, so row is a copy kept alive by the reference,
    // and EatCard can take the card off the real row meanwhile.
    const std::vector<long>& row = before ? SeatOf(*before).cards.discards : std::vector<long>();
    const SeatCards& own = SeatOf(member).cards;
    // Eats whenever the rules allow it and draws otherwise. Only the last card of the previous
    // seat's row can be eaten.
    if (!row.empty() && TaLaRules::CheckCanEat(row.back(), own.hand, own.eaten) == 1) {
        EatCard(table, member, row.back());
    } else {
        Draw(table, member);
    }
}

// Plays a whole discard phase for computer players and for people whose time ran out: lay down,
// send cards to melds, then discard or claim the full win. The order matters, as sending needs the
// lay-down and the discard ends the turn.
void TaLaGame::PlayDiscardPhase(TableRunner& table, TableMember& member) {
    Seat& seat = SeatOf(member);
    // Three cards in the own row mark the fourth and last turn. LayDown makes the same test, so an
    // earlier attempt would only be refused.
    if (seat.cards.discards.size() == 3 && !seat.laidDown) {
        const Melds melds =
            TaLaRules::GetAutoFlipMelds(TaLaRules::XepCacPhom(seat.cards.hand, seat.cards.eaten));
        if (!melds.empty()) {
            LayDown(table, member, melds);
        }
    }
    if (phase_ != Phase::kPlay) {
        return;
    }
    if (seat.laidDown && seat.cards.discards.size() == 3) {
        // The melds are collected after the lay-down, so those just laid are among them.
        const std::vector<CardSend> sends = TaLaRules::GuiBaiNew(seat.cards.hand, TableMelds(table));
        std::vector<long> cards;
        for (const CardSend& send : sends) {
            cards.push_back(send.card);
        }
        // Every card but one may go; the last card is the discard.
        if (cards.size() >= seat.cards.hand.size()) {
            // SendCards refuses a move that empties the hand. With two cards left that both fit,
            // one is sent and the other discarded.
            cards.pop_back();
        }
        if (!cards.empty()) {
            SendCards(table, member, cards);
        }
    }
    // The hand is arranged anew because the lay-down and the sends have changed it. A result of 0
    // or less means there is no card to throw.
    const long card = TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom(seat.cards.hand, seat.cards.eaten));
    if (card > 0) {
        Discard(table, member, card);
    } else if (!seat.cards.hand.empty()) {
        // A hand of melds only: its full win.
        FullWin(table, member);
    }
}

// --- The game

void TaLaGame::Deal(TableRunner& table) {
    std::vector<long> deck;
    for (long card = ConstantTaLa::kFirstCard; card <= ConstantTaLa::kLastCard; ++card) {
        deck.push_back(card);
    }
    // The table's own generator does the shuffling.
    std::shuffle(deck.begin(), deck.end(), table.Random());
    // Clearing drops the last hand's cards along with the laidDown flags and discard counts;
    // SeatOf fills the map again below.
    seats_.clear();
    eats_.clear();
    picksMade_ = 0;
    const std::vector<TableMember*> players = table.Players();
    // The last winner starts when still at the table, otherwise the first seat.
    int starter = players.front()->seat;
    for (const TableMember* player : players) {
        if (player->person.userName == lastWinnerName_) {
            starter = player->seat;
        }
    }
    auto list = SFSArray::NewInstance();
    std::size_t next = 0;
    for (TableMember* player : players) {
        // Nine cards, ten for the starter: with four players 37 cards leave the deck.
        const std::size_t count = kHandSize + (player->seat == starter ? 1 : 0);
        SeatOf(*player).cards.hand.assign(deck.begin() + static_cast<long>(next),
                                          deck.begin() + static_cast<long>(next + count));
        next += count;
        list->AddSFSObject(table.MemberObject(*player));
    }
    // The rest becomes the stock, which Draw takes from the back.
    stock_.assign(deck.begin() + static_cast<long>(next), deck.end());
    phase_ = Phase::kPlay;
    // The starter discards first.
    StartTurn(table, starter, kDiscardPhase);
    const int count = table.PlayerCount();
    const int picks = PicksLeft(table);
    // Sent person by person because cardInHand differs for each; the list of seats is the same
    // object for all and is built once.
    table.SendToEachPerson("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("noPlayer", member.seat);
        start->PutInt("totalPlayer", count);
        start->PutInt("cardsRemain", picks);
        start->PutInt("curNoPlayer", starter);
        start->PutSFSArray("noPlayerList", list);
        start->PutIntArray("cardInHand", IntList(SeatOf(member).cards.hand));
        start->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        return start;
    });
}

// Seat and phase must change together, since IsTurnOf compares both. Calling it for the seat
// already in turn, as after a pick, starts the full turn time again for the discard.
void TaLaGame::StartTurn(TableRunner& table, int seat, int playerState) {
    playerState_ = playerState;
    table.StartTurn(seat, setup_.timing.turnSeconds);
}

void TaLaGame::Draw(TableRunner& table, TableMember& member) {
    // The pick limit is tested apart from the stock: with fewer than four players cards remain in
    // the stock when the picks are used up.
    if (!IsTurnOf(table, member, kDrawPhase) || stock_.empty() || PicksLeft(table) == 0) {
        return table.Refuse(member.person.userId, "PLAYER_ADD_CARD", "Bạn không thể bốc bài lúc này");
    }
    const long card = stock_.back();
    stock_.pop_back();
    // Counted before PicksLeft is read for the message, so clients get the number left after this
    // draw.
    ++picksMade_;
    SeatOf(member).cards.hand.push_back(card);
    StartTurn(table, member.seat, kDiscardPhase);
    const int picks = PicksLeft(table);
    table.SendToEachPerson("PLAYER_ADD_CARD", [&](const TableMember& viewer) {
        ObjectPtr add = TableRunner::Answer();
        add->PutInt("curNoPlayer", member.seat);
        // Only the person who drew learns the card; everybody else gets the seat, the phase and
        // the count.
        if (viewer.id == member.id) {
            add->PutInt("cardInAction", static_cast<std::int32_t>(card));
        }
        add->PutInt("playerState", kDiscardPhase);
        add->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
        add->PutInt("cardsRemain", picks);
        return add;
    });
    // Comes last, so clients know of the draw before a full win is announced.
    FinishIfFullWin(table, member);
}

void TaLaGame::EatCard(TableRunner& table, TableMember& member, long card) {
    TableMember* before = table.MemberAtSeat(Before(table, member.seat));
    SeatCards& own = SeatOf(member).cards;
    // The card must be the last one in the previous seat's row. The card number comes from the
    // client, so a late or made-up one ends here, before anything has changed.
    if (!IsTurnOf(table, member, kDrawPhase) || !before || SeatOf(*before).cards.discards.empty() ||
        SeatOf(*before).cards.discards.back() != card ||
        TaLaRules::CheckCanEat(card, own.hand, own.eaten) != 1 || PicksLeft(table) == 0) {
        return table.Refuse(member.person.userId, "PLAYER_EAT_CARD", "Bạn không thể ăn lá bài này");
    }
    std::vector<long>& row = SeatOf(*before).cards.discards;
    // discardsMade counts the discards a player has made, while the row shrinks with eats and is
    // shifted below, so only the counter can tell that this was the player's fourth and last
    // discard, which costs different stakes.
    const bool lastRound = SeatOf(*before).discardsMade == kDiscardsPerPlayer;
    row.pop_back();
    // An eaten card is in both lists: in the hand to be played, and in eaten as a mark for the
    // rule checks and for display.
    own.eaten.push_back(card);
    own.hand.push_back(card);
    ++picksMade_;
    // Only noted here; Debts turns it into money when the hand ends.
    eats_.push_back({before->id, member.id, lastRound ? kLastEatStakes : kEatStakes});
    // The rows stay level, as every client moves them.
    std::vector<std::vector<long>> rows;
    // The rows go in by player order and come back by seat - 1, so Players() has to list the seats
    // from 1 upwards without gaps.
    for (const TableMember* player : table.Players()) {
        rows.push_back(SeatOf(*player).cards.discards);
    }
    TaLaRules::RebalanceDiscards(rows, before->seat, table.PlayerCount());
    for (const TableMember* player : table.Players()) {
        SeatOf(*player).cards.discards = rows[static_cast<std::size_t>(player->seat - 1)];
    }
    StartTurn(table, member.seat, kDiscardPhase);
    ObjectPtr eat = TableRunner::Answer();
    eat->PutInt("noPlayer", member.seat);
    eat->PutInt("cardInAction", static_cast<std::int32_t>(card));
    eat->PutSFSArray("userAffect", SFSArray::NewInstance());  // eats are paid with the result
    eat->PutInt("curNoPlayer", member.seat);
    eat->PutInt("playerState", kDiscardPhase);
    eat->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    table.SendToRoom("PLAYER_EAT_CARD", eat);
    // The eaten card can complete a computer player's hand just as a drawn one can.
    FinishIfFullWin(table, member);
}

void TaLaGame::Discard(TableRunner& table, TableMember& member, long card) {
    Seat& seat = SeatOf(member);
    // CanThrowCard answers 0 for a card that may go; any other value refuses it.
    if (!IsTurnOf(table, member, kDiscardPhase) || !Holds(seat.cards.hand, card) ||
        TaLaRules::CanThrowCard(card, seat.cards) != 0) {
        return table.Refuse(member.person.userId, "PLAYER_THROW_CARD", "Bạn không thể đánh lá bài này");
    }
    Remove(seat.cards.hand, card);
    seat.cards.discards.push_back(card);
    ++seat.discardsMade;
    // The discard after the last pick ends the hand. With four players that is the 16th discard,
    // following 15 picks.
    const bool last = PicksLeft(table) == 0;
    const int next = After(table, member.seat);
    // No new turn is started when the hand is over, as the next seat would have nothing to pick.
    if (!last) {
        StartTurn(table, next, kDrawPhase);
    }
    ObjectPtr discard = TableRunner::Answer();
    discard->PutInt("noPlayer", member.seat);
    discard->PutInt("cardInAction", static_cast<std::int32_t>(card));
    discard->PutInt("curNoPlayer", next);
    discard->PutInt("playerState", kDrawPhase);
    discard->PutFloat("timeRemain", static_cast<float>(setup_.timing.turnSeconds));
    table.SendToRoom("PLAYER_THROW_CARD", discard);
    // After the message, so clients show the last discard before the result arrives.
    if (last) {
        Finish(table, nullptr);
    }
}

void TaLaGame::LayDown(TableRunner& table, TableMember& member, const Melds& melds) {
    Seat& seat = SeatOf(member);
    std::vector<long> cards;
    for (const Meld& meld : melds) {
        cards.insert(cards.end(), meld.begin(), meld.end());
    }
    bool held = !cards.empty();
    // The cards are crossed off a scratch copy one by one, so a card named twice fails the second
    // time and a refused move leaves the real hand as it was.
    std::vector<long> rest = seat.cards.hand;
    for (long card : cards) {
        held = held && Holds(rest, card);
        Remove(rest, card);
    }
    // The rule core's lay-down check: complete melds only, every open eaten card in its own meld.
    const Melds checked = held ? TaLaRules::CheckHaBai(cards, seat.cards) : Melds();
    // Allowed once per hand, in the own discard phase with three cards in the row.
    if (!IsTurnOf(table, member, kDiscardPhase) || seat.laidDown || seat.cards.discards.size() != 3 ||
        checked.empty()) {
        return table.Refuse(member.person.userId, "PLAYER_FLIP_CARD", "Phỏm bạn chọn không hợp lệ");
    }
    for (const Meld& meld : checked) {
        // The melds come from the rule core's answer, not from the grouping the client sent.
        seat.cards.laid.push_back(meld);
        for (long card : meld) {
            Remove(seat.cards.hand, card);
            Remove(seat.cards.eaten, card);
        }
    }
    seat.laidDown = true;
    ObjectPtr flip = TableRunner::Answer();
    flip->PutInt("curNoPlayer", member.seat);
    flip->PutSFSArray("cardFlip", MeldArray(checked));
    flip->PutInt("playerState", kDiscardPhase);
    // The time left, not a new turn: laying down does not restart the clock, and the same player
    // still has to discard.
    flip->PutFloat("timeRemain", static_cast<float>(table.TimeLeft()));
    table.SendToRoom("PLAYER_FLIP_CARD", flip);
}

void TaLaGame::SendCards(TableRunner& table, TableMember& member, const std::vector<long>& cards) {
    Seat& seat = SeatOf(member);
    // Sorts the laid melds first, so the indexes in the check's answer fit the stored lists used
    // below.
    const ConstantTaLa::TableMelds melds = TableMelds(table);
    // The rule core's send check: the own fourth turn after the lay-down, every card fitting a meld.
    const TaLaRules::GuiBaiResult check = TaLaRules::CheckGuiBai(cards, seat.cards, true, melds);
    bool held = true;
    std::vector<long> rest = seat.cards.hand;
    for (long card : cards) {
        held = held && Holds(rest, card);
        Remove(rest, card);
    }
    // Every card must be held and must have found a meld, and at least one must stay in the hand
    // for the discard.
    if (!IsTurnOf(table, member, kDiscardPhase) || !held || cards.empty() ||
        check.check != TaLaRules::GuiBaiCheck::kOk || check.sends.size() != cards.size() || rest.empty()) {
        return table.Refuse(member.person.userId, "PLAYER_SEND_CARD", "Lá bài bạn chọn không hợp lệ");
    }
    // Cards are added only at the end of melds, and no meld moves while the loop runs, so the
    // indexes hold for all sends. The next call of TableMelds sorts them again.
    for (const CardSend& send : check.sends) {
        Remove(seat.cards.hand, send.card);
        if (TableMember* target = table.MemberAtSeat(send.seat)) {
            SeatOf(*target).cards.laid[static_cast<std::size_t>(send.meldIndex)].push_back(send.card);
        }
    }
    ObjectPtr sent = TableRunner::Answer();
    sent->PutInt("curNoPlayer", member.seat);
    sent->PutSFSArray("cardSend", SendArray(check.sends));
    sent->PutFloat("timeRemain", static_cast<float>(table.TimeLeft()));
    sent->PutInt("playerState", kDiscardPhase);
    table.SendToRoom("PLAYER_SEND_CARD", sent);
}

// Called after each pick. For a computer player it tests the hand at once and ends the game when
// everything fits.
bool TaLaGame::FinishIfFullWin(TableRunner& table, TableMember& member) {
    if (!member.IsComputer()) {
        return false;  // a person's client asks for it
    }
    const SeatCards& own = SeatOf(member).cards;
    if (!TaLaRules::CheckU(own, TaLaRules::XepCacPhom(own.hand, own.eaten), TableMelds(table)).found) {
        return false;
    }
    FullWin(table, member);
    return true;
}

void TaLaGame::FullWin(TableRunner& table, TableMember& member) {
    Seat& seat = SeatOf(member);
    // Out of turn the rules are not asked, and the empty result leads to the same refusal as a
    // hand that does not win.
    const TaLaRules::FullWin win =
        IsTurnOf(table, member, kDiscardPhase)
            ? TaLaRules::CheckU(seat.cards, TaLaRules::XepCacPhom(seat.cards.hand, seat.cards.eaten),
                                TableMelds(table))
            : TaLaRules::FullWin();
    if (!win.found) {
        return table.Refuse(member.person.userId, "PLAYER_FULL_WIN", "Bài của bạn chưa ù");
    }
    // The winning melds join any laid earlier, and their cards leave both the hand and the eaten
    // list.
    for (const Meld& meld : win.melds) {
        seat.cards.laid.push_back(meld);
        for (long card : meld) {
            Remove(seat.cards.hand, card);
            Remove(seat.cards.eaten, card);
        }
    }
    // The winner's new melds were put at the end of that seat's list, so indexes of melds laid
    // before are still right.
    for (const CardSend& send : win.sends) {
        Remove(seat.cards.hand, send.card);
        if (TableMember* target = table.MemberAtSeat(send.seat)) {
            SeatOf(*target).cards.laid[static_cast<std::size_t>(send.meldIndex)].push_back(send.card);
        }
    }
    seat.laidDown = true;
    ObjectPtr full = TableRunner::Answer();
    full->PutInt("noPlayer", member.seat);
    full->PutSFSArray("cardFlip", MeldArray(win.melds));
    full->PutSFSArray("cardSend", SendArray(win.sends));
    table.SendToRoom("PLAYER_FULL_WIN", full);
    // The room sees the winning cards first, then the result.
    Finish(table, &member);
}

// What each player owes before the ranking: every eat to its eater, and a full win's stakes from every
// other player.
std::vector<TableRunner::Debt> TaLaGame::Debts(TableRunner& table, const TableMember* fullWinner) const {
    const double stake = setup_.stake;
    std::vector<TableRunner::Debt> debts;
    // Eats are owed however the hand ends. Each amount is a number of stakes times the table's
    // stake.
    for (const Eat& eat : eats_) {
        debts.push_back({eat.from, eat.to, eat.stakes * stake});
    }
    // Null when the hand ended with the last discard; the debts then come from the ranking in
    // Finish.
    if (fullWinner) {
        for (const TableMember* player : table.Players()) {
            if (player != fullWinner) {
                debts.push_back({player->id, fullWinner->id, kFullWinStakes * stake});
            }
        }
    }
    return debts;
}

std::vector<TableMember*> TaLaGame::Ranking(TableRunner& table, const TableMember* fullWinner) const {
    // Players who laid melds by their points (fewer first, the lower seat on a tie), then those who laid
    // none ("Móm"); a full winner first of all.
    std::vector<TableMember*> order = table.Players();
    // The tuple is compared from left to right, so having melds outweighs points: a player with
    // melds and 30 points, (1, 0, 30, seat), stands before one without melds and 5 points, (1, 1,
    // 5, seat). The seat makes each key unique, so the order does not depend on the sort.
    auto key = [this, fullWinner](const TableMember* m) {
        const Seat& seat = seats_.at(m->id);
        return std::make_tuple(m == fullWinner ? 0 : 1, seat.cards.laid.empty() ? 1 : 0,
                               Points(seat.cards.hand), m->seat);
    };
    std::sort(order.begin(), order.end(),
              [&](const TableMember* a, const TableMember* b) { return key(a) < key(b); });
    return order;
}

void TaLaGame::Finish(TableRunner& table, const TableMember* fullWinner) {
    // Stopped first, so the turn clock does not run on into the settlement.
    table.StopClock();
    const std::vector<TableMember*> order = Ranking(table, fullWinner);
    std::vector<TableRunner::Debt> debts = Debts(table, fullWinner);
    std::map<int, std::string> texts;
    static const char* kPlaces[] = {"Nhất", "Nhì", "Ba", "Bét"};
    const TableMember* first = order.front();
    for (std::size_t place = 0; place < order.size(); ++place) {
        const TableMember* player = order[place];
        const bool mom = seats_.at(player->id).cards.laid.empty();
        // With a full win the places do not matter: Debts has already charged the others, and the
        // ranking's stakes are skipped.
        if (fullWinner) {
            texts[player->id] = player == fullWinner ? "Ù" : (mom ? "Móm" : "Thua");
            continue;
        }
        // The best player keeps first place even without melds, which happens when nobody has laid
        // any.
        texts[player->id] = mom && place > 0 ? "Móm" : kPlaces[std::min<std::size_t>(place, 3)];
        if (place > 0) {
            // Second, third and fourth place pay 1, 2 and 3 stakes, a player without melds 4 at
            // any place. At a stake of 100, with the last of four lacking melds, the first is owed
            // 100 + 200 + 400 = 700.
            const double stakes = mom ? 4 : static_cast<double>(place);
            debts.push_back({player->id, first->id, stakes * setup_.stake});
        }
    }
    // Settled before the result objects are built, as they report each player's cash. A player
    // missing from the returned changes is shown with 0.
    const std::map<int, double> change = table.Settle(debts);
    auto affected = SFSArray::NewInstance();
    for (const TableMember* player : table.Players()) {
        ObjectPtr result = SFSObject::NewInstance();
        result->PutInt("noPlayer", player->seat);
        // The hand is over, so the cards left are shown to everyone.
        result->PutIntArray("cardInHand", IntList(seats_.at(player->id).cards.hand));
        result->PutDouble("userCash", player->person.cash);
        result->PutUtfString("userMessageAffect", texts[player->id]);
        const auto found = change.find(player->id);
        result->PutDouble("userCashAffect", found != change.end() ? found->second : 0);
        affected->AddSFSObject(result);
    }
    // Kept by user name and not by member or seat; Deal looks for the name among the next players
    // to choose the starter.
    lastWinnerName_ = (fullWinner ? fullWinner : first)->person.userName;
    ObjectPtr finish = TableRunner::Answer();
    finish->PutSFSArray("userAffect", affected);
    table.SendToRoom("GAME_FINISH", finish);
    // Set before control goes back to the table, so any move still arriving is refused by
    // IsTurnOf.
    phase_ = Phase::kOver;
    table.Finish();
}

}  // namespace devserver
